// Where the help button finds a manual: beside the program, else in the installation's data
// folder beside the program folder; nowhere gives an empty path (the button then says so).

#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
#include <fstream>
#include <string>

#include "ManualLocation.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(ManualLocation, BesideTheProgramFirstThenTheDataFolder) {
    struct Case {
        const char* name;
        bool beside;
        bool in_data_folder;
        const char* expected;  // relative to the tree, "" for none
    };
    const Case cases[] = {
        {"beside only", true, false, "bin/Manual_fr.pdf"},
        {"data folder only", false, true, "share/quelvix4/Manual_fr.pdf"},
        {"both", true, true, "bin/Manual_fr.pdf"},
        {"neither", false, false, ""},
    };
    for (const Case& c : cases) {
        testsupport::TempDir tree;
        fs::create_directories(tree.file("bin"));
        fs::create_directories(tree.file("share/quelvix4"));
        // Another language's manual beside the program must not be taken for this one.
        std::ofstream(tree.file("bin/Manual_de.pdf")) << "%PDF-1.4\n";
        if (c.beside) {
            std::ofstream(tree.file("bin/Manual_fr.pdf")) << "%PDF-1.4\n";
        }
        if (c.in_data_folder) {
            std::ofstream(tree.file("share/quelvix4/Manual_fr.pdf")) << "%PDF-1.4\n";
        }
        const QString found =
            QuelvixManual::locate(QString::fromStdString(tree.file("bin")), QStringLiteral("Manual_fr.pdf"));
        const std::string expected = *c.expected ? tree.file(c.expected) : std::string();
        EXPECT_EQ(found.toStdString(), expected) << c.name;
    }
}

}  // namespace
