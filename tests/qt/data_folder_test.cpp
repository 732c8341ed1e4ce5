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
#include <optional>
#include <vector>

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
    // A read-only disk, as far as this player can tell: neither folder nor file takes a write.
    ASSERT_TRUE(QDir().mkpath(folder));
    storeTable(folder, "Bia");
    QFile::setPermissions(folder + "/" + StoredNames::HighScoreFile, QFile::ReadOwner);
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

// Told only when no save can succeed: where the folder takes no new file or no bytes, a
// table already there is rewritten in place; a short one must grow, which a full disk refuses.
TEST_F(DataFolderTest, TheStartWarnsOnlyWhenNoSaveCanSucceed) {
  const struct {
    const char* what;
    FolderProbe probe;
    int tableBytes;  // -1: no file; -2: a folder of that name, which the load tells about
    bool told;
  } cases[] = {
      {"a folder that stores, no table", FolderProbe::Stores, -1, false},
      {"a folder that stores, a table", FolderProbe::Stores, 250, false},
      {"no new file, no table", FolderProbe::NoNewFile, -1, true},
      {"no new file, a table", FolderProbe::NoNewFile, 300, false},
      {"no new file, a short file", FolderProbe::NoNewFile, 100, false},
      {"a full disk, no table", FolderProbe::NoRoom, -1, true},
      {"a full disk, a table", FolderProbe::NoRoom, 250, false},
      {"a full disk, a short file", FolderProbe::NoRoom, 100, true},
      {"a folder in the table's place", FolderProbe::NoRoom, -2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = at(c.what);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString table = folder + "/" + StoredNames::HighScoreFile;
    if (c.tableBytes == -2) {
      ASSERT_TRUE(QDir().mkpath(table));
    }
    if (c.tableBytes >= 0) {
      QFile file(table);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(QByteArray(c.tableBytes, 't'));
    }
    const DataFolder data = openDataFolder(folder, [&](const QString&) { return c.probe; });
    EXPECT_TRUE(data.opened);
    EXPECT_EQ(data.writable, !c.told);
    EXPECT_EQ(data.notice.find("Não é possível gravar a tabela de recordes") != std::string::npos,
              c.told)
        << data.notice;
  }
}

// A real full disk: the table on it takes the new record in place, so the start said nothing.
TEST_F(DataFolderTest, AFullDiskTakesTheTableInPlace) {
  const QString folder = at("data");
  if (!mountSmallDisk(folder)) GTEST_SKIP() << "no small disk to fill without the superuser";
  storeTable(folder, "Bia");
  {
    std::ofstream filler((folder + "/filler").toStdString(), std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
  }
  EXPECT_EQ(probeFolder(folder), FolderProbe::NoRoom);
  const DataFolder data = openDataFolder(folder);
  EXPECT_TRUE(data.opened && data.writable);
  EXPECT_EQ(data.notice, "");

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

// The base-directory rules ignore a relative $XDG_DATA_HOME; Qt would take it, and the table
// would follow whatever folder the game was started from. Qt's test mode is off here, so that
// the data folder is the one a player would have.
TEST(PlayerDataFolder, ARelativeBaseDirectoryIsIgnored) {
  const char* kNames[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"};
  std::vector<std::optional<QByteArray>> kept;
  for (const char* name : kNames)
    kept.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
  QStandardPaths::setTestModeEnabled(false);
  QCoreApplication::setOrganizationName("Tavrenko");
  QCoreApplication::setApplicationName("Vendoria");
  const QString home = QDir::homePath() + "/.local/share/Tavrenko/Vendoria";
  const struct {
    const char* value;  // null: not set
    QString folder;
  } cases[] = {
      {nullptr, home},   {"", home},        {"/srv/dados", "/srv/dados/Tavrenko/Vendoria"},
      {"dados", home},   {"./dados", home}, {"../dados", home},
      {"~/dados", home}, {" /dados", home},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(not set)");
    for (const char* name : kNames) {
      if (c.value)
        qputenv(name, c.value);
      else
        qunsetenv(name);
    }
    ignoreRelativeBaseDirectories();
    EXPECT_EQ(playerDataFolder().toStdString(), c.folder.toStdString());
    const bool kept = c.value && c.value[0] == '/';
    for (const char* name : kNames) EXPECT_EQ(qEnvironmentVariableIsSet(name), kept) << name;
  }
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (kept[i])
      qputenv(kNames[i], *kept[i]);
    else
      qunsetenv(kNames[i]);
  }
  QStandardPaths::setTestModeEnabled(true);
  QCoreApplication::setOrganizationName({});
  QCoreApplication::setApplicationName({});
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
