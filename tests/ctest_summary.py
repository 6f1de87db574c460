#!/usr/bin/env python3
"""Reads a ctest JUnit report for ./dev test: prints the soak and end-to-end summaries and every
skipped test with its reason, then a last line "<passed> <failed>".

A test that did not run counts as failed unless it skipped itself (exit code 77: no X server);
a skipped test counts neither way. The fixture that prepares the test homes is not a test.

Usage: ctest_summary.py <report.xml> <layer name>
"""

import sys
import xml.etree.ElementTree as ET

SETUP = {"test_homes"}


def main():
    report, layer = sys.argv[1], sys.argv[2]
    passed = failed = 0
    for case in ET.parse(report).getroot().iter("testcase"):
        name, status = case.get("name"), case.get("status")
        if name in SETUP:
            continue
        output = (case.findtext("system-out") or "").splitlines()
        for line in output:
            if line.startswith(("soak:", "e2e:")):
                print(f"{layer} {line}")
        skipped = case.find("skipped")
        if status == "run":
            passed += 1
        elif skipped is not None and skipped.get("message", "").startswith("SKIP_RETURN_CODE"):
            reason = next((line for line in output if line.startswith("SKIPPED:")), "SKIPPED")
            print(f"{layer} {name} {reason}")
        else:
            failed += 1
    print(passed, failed)


if __name__ == "__main__":
    main()
