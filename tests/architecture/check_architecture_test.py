#!/usr/bin/env python3
"""The architecture check finds each kind of fault in a small made-up src/
tree, names the file and line, and passes the same tree once it is clean."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_architecture.py")

CLEAN = {
    "cards/card.h": '#pragma once\n#include <cstdint>\n',
    "cards/card.cpp": '#include "cards/card.h"\n// getenv("HOME") in a comment is no call\n'
                      'const char* k = "fopen(x)";\n',
    "eval/category.h": '#pragma once\n#include "cards/card.h"\n',
    "settings/store.h": '#pragma once\n#include <fstream>\n#include <mutex>\n',
    "ui/window.h": '#pragma once\n#include <QWidget>\n#include "settings/store.h"\n',
    "ui/window.cpp": '#include "ui/window.h"\n',
    "ui/view.h": '#pragma once\n',
    "ui/view.cpp": '#include "ui/view.h"\n',
    "ui/window_paint.cpp": '#include "ui/view.h"\n',
}


def run_check(changes):
    with tempfile.TemporaryDirectory() as src:
        for rel, text in {**CLEAN, **changes}.items():
            os.makedirs(os.path.dirname(os.path.join(src, rel)), exist_ok=True)
            with open(os.path.join(src, rel), "w", encoding="utf-8") as f:
                f.write(text)
        run = subprocess.run([sys.executable, CHECK, src], capture_output=True, text=True)
        return run.returncode, run.stdout


class CheckArchitectureTest(unittest.TestCase):
    def test_a_clean_tree_passes(self):
        code, out = run_check({})
        self.assertEqual(code, 0, out)

    def test_each_fault_is_found_where_it_is(self):
        cases = [
            ("a Qt header in the rules", {"cards/card.h": '#pragma once\n#include <QString>\n'},
             "cards/card.h:2: the rules include the Qt header <QString>"),
            ("a file stream in the rules", {"eval/category.h": '#pragma once\n#include <fstream>\n'},
             "eval/category.h:2: the rules include <fstream>"),
            ("a thread header in the rules", {"cards/card.cpp": '#include <thread>\n'},
             "cards/card.cpp:1: the rules include <thread>"),
            ("an environment read", {"cards/card.cpp": 'int f() { return ::getenv("X") != 0; }\n'},
             "cards/card.cpp:1: the rules' code reads the environment"),
            ("a file opened", {"cards/card.cpp": '\nint f() { return open("/x", 0); }\n'},
             "cards/card.cpp:2: the rules' code opens a file"),
            ("a thread started", {"cards/card.cpp": 'void f() { std::thread t([] {}); }\n'},
             "cards/card.cpp:1: the rules' code starts a thread"),
            ("the system's entropy", {"cards/card.cpp": 'std::random_device d;\n'},
             "cards/card.cpp:1: the rules' code reads the system's entropy"),
            ("the rules reach up", {"cards/card.h": '#pragma once\n#include "settings/store.h"\n'},
             "cards/card.h:2: src/cards includes settings/store.h"),
            ("the settings reach up", {"settings/store.h": '#pragma once\n#include "ui/view.h"\n'},
             "settings/store.h:2: src/settings includes ui/view.h"),
            ("a folder outside the layers", {"extra/x.h": '#pragma once\n#include "cards/card.h"\n'},
             "the folder src/extra has no place in the layers"),
            ("a cycle through headers", {"ui/view.h": '#pragma once\n#include "ui/window.h"\n',
                                         "ui/window.h": '#pragma once\n#include "ui/view.h"\n'},
             "include cycle between ui/view, ui/window"),
            # window_paint.cpp is the window's own code: its include of view.h closes the loop.
            ("a cycle through a split .cpp", {"ui/view.cpp": '#include "ui/view.h"\n#include "ui/window.h"\n'},
             "include cycle between ui/view, ui/window"),
        ]
        for what, changes, expected in cases:
            with self.subTest(what):
                code, out = run_check(changes)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()
