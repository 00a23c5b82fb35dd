#!/usr/bin/env python3
"""Plants each kind of include that goes against the arrows into a copy of the sources, and sees the layer
check fail on it, naming the file and the line; the copy as it is passes. usage: check-layers-test.py ROOT"""

import pathlib
import shutil
import subprocess
import sys
import tempfile

root = pathlib.Path(sys.argv[1]).resolve()
check = root / "scripts" / "check-layers"
FOLDERS = ("ViruviZuzevi", "host", "corvelle", "include")

# (what the violation is, the file that gets it, the lines planted at its end)
PLANTS = [
    ("a page includes another page's folder by a relative name",
     "ViruviZuzevi/UIPlugins/Resources/Fonts/DlgDCAddFonts.cpp",
     ['#include "../../Resources/SpotColors/View/SpotColorsView.h"']),
    ("util includes main by a relative name",
     "ViruviZuzevi/util/BitmapScaling.cpp",
     ['#include "../main/AbstractFeatureView.h"']),
    ("controls includes a page",
     "ViruviZuzevi/controls/AUTLGridCtrl.cpp",
     ['#include "UIPlugins/Resources/Fonts/DlgDCAddFonts.h"']),
    ("main includes a page outside its two files",
     "ViruviZuzevi/main/AbstractFeatureView.cpp",
     ['#include "UIPlugins/Resources/Fonts/DlgDCAddFonts.h"']),
    ("a page includes another page's folder through a macro",
     "ViruviZuzevi/UIPlugins/Resources/Fonts/DlgDCAddFonts.cpp",
     ['#define OTHER_PAGE "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"', "#include OTHER_PAGE"]),
    ("an include through a macro that cannot be followed",
     "ViruviZuzevi/util/BitmapScaling.cpp",
     ["#include NO_SUCH_MACRO"]),
    ("the plug-in includes the server by a relative name",
     "ViruviZuzevi/util/BitmapScaling.cpp",
     ['#include "../../host/server/Store.h"']),
    ("the server includes the shell",
     "host/server/managers/DocumentChecks.cpp",
     ['#include "shell/MainFrame.h"']),
    ("the server includes the plug-in",
     "host/server/managers/DocumentChecks.cpp",
     ['#include "../../../ViruviZuzevi/util/BitmapScaling.h"']),
    ("the colour library includes the toolkit",
     "corvelle/src/Channels.cpp",
     ["#include <wx/string.h>"]),
    ("the colour library includes the sdk beyond its numeric helpers",
     "corvelle/src/Channels.cpp",
     ["#include <orvane/framework/Files.h>"]),
    ("a companion includes the server",
     "host/companions/local-print/PrintLayout.cpp",
     ['#include "server/Store.h"']),
    ("a companion includes the shell",
     "host/companions/configure/Configure.cpp",
     ['#include "shell/MainFrame.h"']),
    ("a companion includes a plug-in folder",
     "host/companions/local-print/PrintLayout.cpp",
     ['#include "util/BitmapScaling.h"']),
    ("another companion takes the record pages' one plug-in header",
     "host/companions/local-print/PrintLayout.cpp",
     ['#include "main/AbstractFeatureView.h"']),
]


def run(tree):
    return subprocess.run([sys.executable, str(check), str(tree)], capture_output=True, text=True)


def copy_sources(target):
    def skip(folder, names):
        return [n for n in names if not (pathlib.Path(folder, n).is_dir() or n.endswith((".h", ".cpp", ".c")))]

    for folder in FOLDERS:
        shutil.copytree(root / folder, target / folder, ignore=skip)


failures = []
with tempfile.TemporaryDirectory() as temporary:
    tree = pathlib.Path(temporary)
    copy_sources(tree)
    clean = run(tree)
    if clean.returncode != 0:
        failures.append("the copy as it is fails:\n" + clean.stderr)

    for what, file, lines in PLANTS:
        path = tree / file
        original = path.read_text(encoding="utf-8")
        first = original.count("\n") + 1 + (0 if original.endswith("\n") else 1)
        path.write_text(original + ("" if original.endswith("\n") else "\n") + "\n".join(lines) + "\n",
                        encoding="utf-8")
        result = run(tree)
        path.write_text(original, encoding="utf-8")
        planted = f"{file}:{first + len(lines) - 1}:"
        if result.returncode == 0 or planted not in result.stderr:
            failures.append(f"not caught: {what} ({planted})\n{result.stderr}")
        elif result.stderr.count("\n") != 2:
            failures.append(f"more than the planted include named: {what}\n{result.stderr}")

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
