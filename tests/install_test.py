"""What `cmake --install` lays out, as a packager finds it. Usage: install_test.py BUILD PROGRAM"""

import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

BUILD, PROGRAM = sys.argv.pop(1), sys.argv.pop(1)
ENTRY = "share/applications/double-six.desktop"
METAINFO = "share/metainfo/double-six.metainfo.xml"
# The game has no domain of its own to name itself by, so its id is its desktop entry's.
AS_IS = "--override=cid-desktopapp-is-not-rdns=info"


def run(*command):
    return subprocess.run(command, capture_output=True, text=True, check=True).stdout


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.prefix = Path(cls.folder.name)
        run("cmake", "--install", BUILD, "--prefix", cls.prefix)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_lays_out_the_program_its_entries_and_its_terms(self):
        installed = {str(file.relative_to(self.prefix)) for file in self.prefix.rglob("*")}
        self.assertLessEqual(
            {
                "bin/double-six",
                ENTRY,
                METAINFO,
                "share/icons/hicolor/256x256/apps/double-six.png",
                "share/doc/double-six/LICENSE",
                "share/doc/double-six/CREDITS.txt",
                "share/man/man6/double-six.6",
            },
            installed,
        )

    def test_entries_are_valid_and_name_one_another_and_the_version(self):
        run("desktop-file-validate", self.prefix / ENTRY)
        run("appstreamcli", "validate", "--no-net", AS_IS, self.prefix / METAINFO)
        component = ElementTree.parse(self.prefix / METAINFO).getroot()
        entry = Path(ENTRY).name
        self.assertEqual(component.findtext("id"), Path(entry).stem)
        self.assertEqual(component.findtext("launchable[@type='desktop-id']"), entry)
        version = run(PROGRAM, "--version").split("\n", 1)[0].split()[-1]
        self.assertEqual(component.find("releases/release").get("version"), version)


if __name__ == "__main__":
    unittest.main()
