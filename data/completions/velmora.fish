# fish completion for velmora

set -l forms hex rgb hsl oklch triple
set -l modes pick convert contrast palette

complete -c velmora -s h -l help -d 'Print the options and arguments'
complete -c velmora -l help-all -d 'Print the options, those of Qt too'
complete -c velmora -s v -l version -d 'Print the version'
complete -c velmora -n "not __fish_seen_argument -l $modes" -l pick -d 'Pick a color from the screen and print it'
complete -c velmora -n "not __fish_seen_argument -l $modes" -l convert -d 'Print color texts in another form'
complete -c velmora -n "not __fish_seen_argument -l $modes" -l contrast -d 'The WCAG contrast of two colors'
complete -c velmora -n "not __fish_seen_argument -l $modes" -l palette -d 'Write palette IN as OUT' -F
complete -c velmora -n '__fish_seen_argument -l pick' -l format -x -a "$forms" -d 'The form --pick prints'
complete -c velmora -n '__fish_seen_argument -l pick' -l copy -d 'Also put the color on the clipboard'
complete -c velmora -n '__fish_seen_argument -l convert' -l to -x -a "$forms" -d 'The form --convert prints'
