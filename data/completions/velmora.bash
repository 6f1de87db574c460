# bash completion for velmora

_velmora()
{
    local cur prev words cword
    _init_completion || return

    case $prev in
        --format | --to)
            COMPREPLY=($(compgen -W 'hex rgb hsl oklch triple' -- "$cur"))
            return
            ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--help --help-all --version --pick --format --copy --convert
            --to --contrast --palette' -- "$cur"))
        return
    fi
    # Color texts after --convert and --contrast; files otherwise (a picture, or IN and OUT).
    local word
    for word in "${words[@]:1:cword-1}"; do
        [[ $word == --convert || $word == --contrast || $word == --pick ]] && return
    done
    _filedir
} &&
    complete -F _velmora velmora
