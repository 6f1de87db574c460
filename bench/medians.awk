# The medians of two figures per program, each against the bare window's, from lines of
# "program first second"; `first` and `second` (awk -v) head the two columns.
function median(values, n,    i, j, t) {
    for (i = 2; i <= n; ++i)
        for (j = i; j > 1 && values[j - 1] > values[j]; --j) {
            t = values[j]; values[j] = values[j - 1]; values[j - 1] = t
        }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
}
{
    n = ++count[$1]
    one[$1, n] = $2; two[$1, n] = $3
}
END {
    programs = split("bare qcolordialog velmora velmora_panel before before_panel", order, " ")
    for (k = 1; k <= programs; ++k) {
        name = order[k]
        if (!count[name])
            continue
        for (i = 1; i <= count[name]; ++i) { a[i] = one[name, i]; b[i] = two[name, i] }
        m1[name] = median(a, count[name]); m2[name] = median(b, count[name])
    }
    printf "%-14s %5s %12s %8s %14s %8s\n", "program", "runs", first, "x bare", second, "x bare"
    for (k = 1; k <= programs; ++k) {
        name = order[k]
        if (!count[name])
            continue
        printf "%-14s %5d %12.1f %8.2f %14.1f %8.2f\n", name, count[name], m1[name],
               m1[name] / m1["bare"], m2[name], m2[name] / m2["bare"]
    }
}
