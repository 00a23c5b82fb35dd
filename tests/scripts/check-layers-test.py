#!/usr/bin/env python3
"""Plants each kind of include that goes against the arrows into a copy of the sources, compiles the planted files
with the build's own commands into a small Ninja build of their own, and sees the layer check, which reads that
build's dependency lists, name each planted line and nothing else. usage: check-layers-test.py ROOT [BUILD]"""

import json
import os
import pathlib
import shlex
import shutil
import subprocess
import sys
import tempfile

root = pathlib.Path(sys.argv[1]).resolve()
build = pathlib.Path(sys.argv[2]).resolve() if len(sys.argv) > 2 else root / "build"
check = root / "scripts" / "check-layers"
FOLDERS = ("ViruviZuzevi", "host", "corvelle", "include")
SOURCES = (".h", ".hpp", ".cpp", ".c", ".inl")
# What the colour library's build would be given if the toolkit or JsonCpp were linked to it.
TOOLKIT = "toolkit"
JSONCPP = ["-isystem", "/usr/include/jsoncpp"]

# (what the fault is, the file that gets it, the lines planted at its end, the planted line that is named, and
# what its compiler is given beyond the build's command). A file that does not exist is made with those lines.
PLANTS = [
    ("a page includes another page's folder by a relative name",
     "ViruviZuzevi/UIPlugins/Resources/Fonts/DlgDCAddFonts.cpp",
     ['#include "../../Resources/SpotColors/View/SpotColorsView.h"'], 0, []),
    ("util includes main after a comment on the same line",
     "ViruviZuzevi/util/BitmapScaling.cpp",
     ['/* the frame\'s ids */ #include "../main/AbstractFeatureView.h"'], 0, []),
    ("controls includes a page on a line continued by a backslash",
     "ViruviZuzevi/controls/AUTLGridCtrl.cpp",
     ["#include \\", '    "UIPlugins/Resources/Fonts/DlgDCAddFonts.h"'], 0, []),
    ("main includes a page outside its two files, in a .inl file that it includes",
     "ViruviZuzevi/main/AbstractFeatureView.inl",
     ["// Shared inline parts.", '#include "UIPlugins/Resources/Fonts/DlgDCAddFonts.h"'], 1, []),
    (None, "ViruviZuzevi/main/AbstractFeatureView.cpp", ['#include "main/AbstractFeatureView.inl"'], None, []),
    ("a page includes another page's folder through a macro",
     "ViruviZuzevi/UIPlugins/Resources/Fonts/DlgDCAddFonts.cpp",
     ['#define OTHER_PAGE "UIPlugins/Resources/SpotColors/View/SpotColorsView.h"', "#include OTHER_PAGE"], 1, []),
    ("the plug-in includes the server by a relative name",
     "ViruviZuzevi/util/BitmapScaling.cpp",
     ['#include "../../host/server/managers/DocumentChecks.h"'], 0, []),
    ("the plug-in includes the shell",
     "ViruviZuzevi/util/Modal.cpp",
     ['#include "../../host/shell/SideList.h"'], 0, []),
    ("the server includes the shell",
     "host/server/managers/DocumentChecks.cpp",
     ['#include "shell/SideList.h"'], 0, []),
    ("the server includes the plug-in",
     "host/server/managers/DocumentChecks.cpp",
     ['#include "../../../ViruviZuzevi/util/BitmapScaling.h"'], 0, []),
    ("the sdk includes the server",
     "host/sdk/orvane/framework/Files.cpp",
     ['#include "../../../server/managers/DocumentChecks.h"'], 0, []),
    ("the sdk includes the plug-in",
     "host/sdk/orvane/framework/Programs.cpp",
     ['#include "../../../../ViruviZuzevi/util/BitmapScaling.h"'], 0, []),
    ("the sdk includes the shell",
     "host/sdk/orvane/framework/Request.cpp",
     ['#include "../../../shell/SideList.h"'], 0, []),
    ("the sdk includes a companion",
     "host/sdk/orvane/framework/Session.cpp",
     ['#include "../../../companions/local-print/PrintLayout.h"'], 0, []),
    ("the shell includes a plug-in folder",
     "host/shell/SideList.cpp",
     ['#include "../../ViruviZuzevi/util/BitmapScaling.h"'], 0, []),
    ("the colour library includes the toolkit",
     "corvelle/src/Channels.cpp",
     ["#include <wx/string.h>"], 0, [TOOLKIT]),
    ("the colour library includes SQLite",
     "corvelle/src/Attributes.cpp",
     ["#include <sqlite3.h>"], 0, []),
    ("the colour library includes JsonCpp",
     "corvelle/src/Words.cpp",
     ["#include <json/json.h>"], 0, JSONCPP),
    ("the colour library includes the sdk beyond its numeric helpers",
     "corvelle/src/Check.cpp",
     ["#include <orvane/framework/CallbackList.h>"], 0, []),
    ("a companion includes the server",
     "host/companions/local-print/PrintLayout.cpp",
     ['#include "../../server/managers/DocumentChecks.h"'], 0, []),
    ("a companion includes the shell",
     "host/companions/configure/Configure.cpp",
     ['#include "../../shell/SideList.h"'], 0, []),
    ("a companion includes a plug-in folder",
     "host/companions/local-print/LocalPrintDialog.cpp",
     ['#include "../../../ViruviZuzevi/util/BitmapScaling.h"'], 0, []),
    ("another companion takes the record pages' one plug-in header",
     "host/companions/local-print/PrintLayout.cpp",
     ['#include "../../../ViruviZuzevi/main/AbstractFeatureView.h"'], 0, []),
]


def copy_sources(target):
    def skip(folder, names):
        return [n for n in names if not (pathlib.Path(folder, n).is_dir() or n.endswith(SOURCES))]

    for folder in FOLDERS:
        shutil.copytree(root / folder, target / folder, ignore=skip)


def plant(tree):
    """Plants every row; gives the lines that the check must name, as "file:line:"."""
    expected = {}
    for what, file, lines, named, _ in PLANTS:
        path = tree / file
        original = path.read_text(encoding="utf-8") if path.exists() else ""
        if original and not original.endswith("\n"):
            original += "\n"
        first = original.count("\n") + 1
        path.write_text(original + "\n".join(lines) + "\n", encoding="utf-8")
        if what:
            expected[f"{file}:{first + named}:"] = what
    return expected


def toolkit_flags(commands):
    """The toolkit's definitions and folders, as the plug-in's build gives them."""
    words = shlex.split(next(c for f, c in commands.items() if "/ViruviZuzevi/util/" in f))
    flags = []
    for index, word in enumerate(words):
        if word.startswith("-D") and "EXPORTS" not in word:
            flags.append(word)
        elif word == "-isystem":
            flags += words[index:index + 2]
    return flags


def planted_build(tree, folder):
    """A Ninja build of the planted sources, each compiled by the build's own command, the tree's folders in
    place of the root's."""
    entries = json.loads((build / "compile_commands.json").read_text())
    commands = {entry["file"]: entry["command"] for entry in entries}
    lines = ["rule cxx", "  command = $cmd -MD -MF $out.d -o $out -c $in", "  deps = gcc", "  depfile = $out.d", ""]
    compiled = sorted({file for _, file, _, _, _ in PLANTS if file.endswith((".cpp", ".c"))})
    for file in compiled:
        words = shlex.split(commands[str(root / file)])
        words = words[next(i for i, w in enumerate(words) if not ("=" in w or w.endswith("ccache") or w == "env")):]
        kept, skip = [], False
        for word in words:
            if skip:
                skip = False
            elif word in ("-o", "-c", "-MF", "-MT"):
                skip = True
            elif word not in ("-Werror", "-Winvalid-pch", "-MD") and word != str(root / file):
                kept.append(word.replace(str(build), "\0").replace(str(root), str(tree)).replace("\0", str(build)))
        for _, planted, _, _, extra in PLANTS:
            if planted == file:
                for flag in extra:
                    kept += toolkit_flags(commands) if flag == TOOLKIT else [flag]
        output = file + ".o"
        lines += [f"build {output}: cxx {tree / file}", "  cmd = " + " ".join(shlex.quote(w) for w in kept), ""]
    (folder / "build.ninja").write_text("\n".join(lines), encoding="utf-8")
    result = subprocess.run(["ninja", "-C", str(folder), "-j", os.environ.get("JOBS", "3")],
                            capture_output=True, text=True)
    return result.returncode == 0, result.stdout + result.stderr


failures = []
with tempfile.TemporaryDirectory() as temporary:
    tree = pathlib.Path(temporary) / "tree"
    planted = pathlib.Path(temporary) / "build"
    planted.mkdir()
    copy_sources(tree)
    expected = plant(tree)
    built, log = planted_build(tree, planted)
    if not built:
        failures.append("the planted files do not compile:\n" + log)
    else:
        result = subprocess.run([sys.executable, str(check), str(tree), str(planted)], capture_output=True,
                                text=True)
        named = [line for line in result.stderr.splitlines() if not line.endswith("docs/architecture.md.")]
        if result.returncode != 1:
            failures.append(f"the check ends with {result.returncode}:\n{result.stderr}")
        for place, what in expected.items():
            if not any(line.startswith(place) for line in named):
                failures.append(f"not caught: {what} ({place})")
        for line in named:
            if not any(line.startswith(place) for place in expected):
                failures.append(f"named, but not planted: {line}")

for failure in failures:
    print(failure, file=sys.stderr)
sys.exit(1 if failures else 0)
