#!/usr/bin/env python3
"""Reads a style sheet on standard input with tinycss2, a parser of CSS Syntax Level 3, and prints
the selector of its one rule ("selector :root") and then each of the rule's declarations as
"name: value", a line each. Exits 1, saying why, on a parse error, on anything but exactly one
rule, and on a declaration that does not parse.

Usage: css_check.py < sheet.css
"""

import sys

import tinycss2


def main():
    rules = tinycss2.parse_stylesheet(sys.stdin.read(), skip_comments=True, skip_whitespace=True)
    for rule in rules:
        if rule.type == "error":
            print(f"the style sheet does not parse: {rule.message}", file=sys.stderr)
            return 1
    if len(rules) != 1 or rules[0].type != "qualified-rule":
        print(f"expected one rule, found {[r.type for r in rules]}", file=sys.stderr)
        return 1
    rule = rules[0]
    print("selector", tinycss2.serialize(rule.prelude).strip())
    for declaration in tinycss2.parse_declaration_list(rule.content, skip_comments=True,
                                                       skip_whitespace=True):
        if declaration.type != "declaration":
            print(f"not a declaration: {tinycss2.serialize([declaration])}", file=sys.stderr)
            return 1
        print(f"{declaration.name}: {tinycss2.serialize(declaration.value).strip()}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
