// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fstream>

#include "core/model/high_score_file.h"
#include "core/model/stored_names.h"
#include "qt/platform/data_folder.h"
#include "qt/platform/desktop_identity.h"
#include "qt/platform/qt_platform.h"

namespace vendoria {
namespace {

// Each case starts in a scratch folder of its own and ends back where the tests run. As root,
// a small file system stands in for a read-only or a full disk; it is unmounted afterwards.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scratch.isValid());
    ASSERT_TRUE(QDir::setCurrent(scratch.path()));
  }
  void TearDown() override {
    QDir::setCurrent(previous);
    if (!mounted.isEmpty()) ::umount2(mounted.toLocal8Bit().constData(), MNT_DETACH);
  }
  QString at(const QString& name) const { return scratch.filePath(name); }
  // A 64 KiB file system at `folder`; false when this process may not mount one.
  bool mountSmallDisk(const QString& folder) {
    if (::geteuid() != 0 || !QDir().mkpath(folder)) return false;
    if (::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
      return false;
    mounted = folder;
    return true;
  }
  bool makeReadOnly(const QString& folder) {
    return ::mount(nullptr, folder.toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                   "size=64k") == 0;
  }
  // The table of a past period, kept in the folder.
  static void storeTable(const QString& folder, const char* name) {
    HighScoreTable table;
    RepairHighScores(table);
    InsertHighScore(table, name, 50000000);
    ASSERT_TRUE(SaveHighScores(table, (folder + "/" + StoredNames::HighScoreFile).toStdString()));
  }

  const QString previous = QDir::currentPath();
  QTemporaryDir scratch;
  QString mounted;
};

TEST_F(DataFolderTest, AMissingFolderIsMadeAndHoldsTheTableByItsAbsolutePath) {
  const QString folder = at("data/Tavrenko/Vendoria");
  const DataFolder data = openDataFolder(folder);
  EXPECT_TRUE(data.opened && data.writable);
  EXPECT_EQ(data.notice, "");
  EXPECT_EQ(data.tableFile, QDir(folder).absoluteFilePath("Lemons.dat").toStdString());
  EXPECT_EQ(QDir::currentPath(), QDir(scratch.path()).canonicalPath()) << "no change of folder";
  // The probe leaves nothing behind.
  EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
  // Entering it again changes nothing.
  EXPECT_TRUE(openDataFolder(folder).writable);
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsToldAndHoldsNoTable) {
  QFile file(at("data"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  for (const QString& folder : {at("data/Tavrenko/Vendoria"), at("data"), QString()}) {
    const DataFolder data = openDataFolder(folder);
    EXPECT_FALSE(data.opened) << folder.toStdString();
    EXPECT_EQ(data.tableFile, "");
    EXPECT_FALSE(data.writable);
    EXPECT_NE(data.notice.find("Não é possível criar"), std::string::npos) << data.notice;
    EXPECT_NE(data.notice.find(folder.isEmpty() ? "(nenhuma)" : folder.toStdString()),
              std::string::npos);
    EXPECT_EQ(QDir::currentPath(), QDir(scratch.path()).canonicalPath());
  }
  EXPECT_TRUE(QFileInfo(at("data")).isFile()) << "the file in the way is left alone";
}

// A folder that is there but takes no writes is used all the same: the table already in
// it is read, the player is told that new records will not last, and the file is never
// damaged by the failed writes.
TEST_F(DataFolderTest, AReadOnlyFolderIsUsedAndToldAndItsTableIsStillRead) {
  const QString folder = at("data");
  if (mountSmallDisk(folder)) {
    storeTable(folder, "Bia");
    ASSERT_TRUE(makeReadOnly(folder));
  } else if (::geteuid() != 0) {
    ASSERT_TRUE(QDir().mkpath(folder));
    storeTable(folder, "Bia");
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  } else {
    GTEST_SKIP() << "root that may not mount: no folder refuses its writes";
  }
  const DataFolder data = openDataFolder(folder);
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_TRUE(data.opened);
  EXPECT_FALSE(data.writable);
  EXPECT_NE(data.notice.find("Não é possível gravar"), std::string::npos) << data.notice;

  HighScoreTable table;
  LoadHighScores(table, data.tableFile);
  EXPECT_EQ(table[0].Name, entryName("Bia"));
  InsertHighScore(table, "Caio", 60000000);
  EXPECT_FALSE(SaveHighScores(table, data.tableFile));
  EXPECT_EQ(table[0].Name, entryName("Caio")) << "the table in memory keeps the new record";
}

TEST_F(DataFolderTest, AFullDiskIsToldAndTheTableOnItSurvives) {
  const QString folder = at("data");
  if (!mountSmallDisk(folder)) {
    // Without a disk to fill, a writer that fails as a full disk does.
    const DataFolder data = openDataFolder(folder, [](const QString&) { return false; });
    EXPECT_TRUE(data.opened);
    EXPECT_NE(data.notice.find("Não é possível gravar"), std::string::npos);
    return;
  }
  storeTable(folder, "Bia");
  {
    std::ofstream filler((folder + "/filler").toStdString(), std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
  }
  const DataFolder data = openDataFolder(folder);
  EXPECT_TRUE(data.opened);
  EXPECT_FALSE(data.writable);
  EXPECT_NE(data.notice.find("Não é possível gravar"), std::string::npos) << data.notice;

  HighScoreTable table;
  LoadHighScores(table, data.tableFile);
  InsertHighScore(table, "Caio", 60000000);
  // No room for a new file beside it, but the table's own bytes are rewritten in place.
  EXPECT_TRUE(SaveHighScores(table, data.tableFile));
  EXPECT_EQ(table[0].Name, entryName("Caio"));
  HighScoreTable onDisk;
  LoadHighScores(onDisk, data.tableFile);
  EXPECT_EQ(onDisk[0].Name, entryName("Caio")) << "the file holds the new table, whole";
}

// The organisation name gives the data folder its place; the settings name their own
// application and section, so the window's place stays where earlier versions kept it.
TEST(DesktopIdentity, NamesTheDataFolderAndLeavesTheSettingsWhereTheyWere) {
  QtPlatform platform;
  const QString settingsBefore = QSettings("Tavrenko", "Vendoria").fileName();
  applyDesktopIdentity("1.0.0");
  EXPECT_TRUE(playerDataFolder().endsWith("/Tavrenko/Vendoria"))
      << playerDataFolder().toStdString();
  platform.writeSetting("Tavrenko", "Vendoria", "Top", "1650");
  const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                       "/Tavrenko/Vendoria.conf";
  EXPECT_EQ(QSettings("Tavrenko", "Vendoria").fileName(), settingsBefore);
  EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("Top").toString(), "1650");
  QSettings("Tavrenko", "Vendoria").clear();
  QCoreApplication::setOrganizationName({});
  QCoreApplication::setApplicationName({});
}

// The game's name for the sound server is in its environment, but not in that of a program it
// opens; a name the player set is left as it is.
TEST(DesktopIdentity, TheSoundNameStaysOutOfProgramsTheGameOpens) {
  const char* name = "PULSE_PROP_OVERRIDE_application.name";
  const char* icon = "PULSE_PROP_OVERRIDE_application.icon_name";
  qunsetenv(name);
  qputenv(icon, "own-icon");
  nameSoundStreams();
  EXPECT_EQ(qgetenv(name), "Vendoria");
  EXPECT_EQ(qgetenv(icon), "own-icon");
  bool opened = false;
  withoutSoundStreamNames([&] {
    opened = true;
    EXPECT_FALSE(qEnvironmentVariableIsSet(name));
    EXPECT_EQ(qgetenv(icon), "own-icon");
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(qgetenv(name), "Vendoria");
  qunsetenv(icon);
}

}  // namespace
}  // namespace vendoria
