"""tools/check_layers.py on small trees with one planted include each, and on the tool's own."""

import os
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.realpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(SOURCE, "tools", "check_layers.py")

RULES = """\
reading:
core: reading
words: reading core
platform: Qt
ui: Qt platform words
ui/browser: words
"""


def check(root):
    return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp(prefix="layers-")
        self.addCleanup(subprocess.run, ["rm", "-rf", root])
        with open(os.path.join(root, "layers.txt"), "w") as rules:
            rules.write(RULES)
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as source:
                source.write(text)
        return root

    def test_the_tools_own_tree_follows_its_rules(self):
        result = check(SOURCE)
        self.assertEqual((result.returncode, result.stdout), (0, ""))

    def test_includes_down_the_layers_pass(self):
        root = self.tree({
            "core/fraction.cpp": '#include "core/fraction.h"\n#include "reading/utf8.h"\n',
            "ui/form.cpp": '#include <QWidget>\n#include "platform/tform.h"\n'
                           '#include "words/rechenweg.h"\n#include "ui_tform1.h"\n',
            "ui/browser/page.cpp": '#include <emscripten/emscripten.h>\n'
                                   '#include "words/rechenweg.h"\n',
        })
        result = check(root)
        self.assertEqual((result.returncode, result.stdout), (0, ""))

    def test_each_include_against_the_rules_is_named_by_file_and_line(self):
        cases = [
            ("up", "core/fraction.cpp", '#include "core/fraction.h"\n#include "words/chain.h"\n',
             "core/fraction.cpp:2: core/ may not include words/chain.h"),
            ("up, in angle brackets", "reading/utf8.h", "#pragma once\n#include <core/fraction.h>\n",
             "reading/utf8.h:2: reading/ may not include core/fraction.h"),
            ("sideways", "ui/browser/page.cpp", '#include "platform/tform.h"\n',
             "ui/browser/page.cpp:1: ui/browser/ may not include platform/tform.h"),
            ("Qt below the window", "words/chain.cpp", "#include <QString>\n",
             "words/chain.cpp:1: words/ may not include QString"),
            ("a Qt module's folder", "core/fraction.cpp", "  #  include <QtCore/qglobal.h>\n",
             "core/fraction.cpp:1: core/ may not include QtCore/qglobal.h"),
        ]
        for name, path, text, expected in cases:
            with self.subTest(name):
                result = check(self.tree({path: text}))
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, expected + "\n")


if __name__ == "__main__":
    unittest.main(verbosity=2)
