/*
 * Covers what the desktop host keeps on disk: the SQLite store and the secrets laid on top of it.
 * Most checks write with one object, let it go and read with a new one on the same folder, so that
 * memory cannot stand in for the file. The rest damage the file, the key or a stored value and
 * expect a fallback and not a failure.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "HostTest.h"
#include "host/Files.h"
#include "host/desktop/Services.h"

namespace parlour::test {
namespace {

using namespace host;
using testing::HasSubstr;
using testing::Not;

class Storage : public HostTest {
 protected:
  const std::filesystem::path file = folder / "store.sqlite";
  const DesktopConfig config{};
};

TEST_F(Storage, KeepsValuesOfEveryKindBetweenRuns) {
  // The length of 23 takes in the zero byte and the 0xff after the 21 visible characters. The text
  // serves as both key and value.
  const std::string awkward("'); DROP TABLE store;\0\xff", 23);
  {
    SqliteStore store(file);
    store.setString(awkward, awkward);
    store.setString("empty", "");
    store.setBool("musicable", false);
    store.setInteger("soundvalue", -40);
    store.setString("gone", "soon");
    store.flush();
    // No flush follows, so the removal must reach the file when the store is destroyed.
    store.remove("gone");
  }
  const SqliteStore store(file);
  EXPECT_EQ(store.getString(awkward), awkward);
  EXPECT_EQ(store.find("empty"), "");
  EXPECT_FALSE(store.getBool("musicable", true));
  EXPECT_EQ(store.getInteger("soundvalue"), -40);
  // A value stored as a bool is not read as an integer, and the default comes back.
  EXPECT_EQ(store.getInteger("musicable", 100), 100);
  EXPECT_FALSE(store.find("gone"));
}

TEST_F(Storage, AKillLosesNothingThatWasFlushed) {
  const pid_t child = fork();
  if (child == 0) {
    SqliteStore store(file);
    store.setString("address", "成都");
    store.flush();
    // The kill runs no destructors, so only the explicit flush can have saved the value.
    raise(SIGKILL);
  }
  waitpid(child, nullptr, 0);
  EXPECT_EQ(SqliteStore(file).getString("address"), "成都");
}

TEST_F(Storage, ACorruptFileIsSetAsideAndAnImpossibleOneIsDoneWithout) {
  const std::string rubbish(5000, 'x');
  writeFile(file, rubbish);
  SqliteStore(file).setString("key", "value");
  EXPECT_EQ(SqliteStore(file).getString("key"), "value");
  EXPECT_EQ(readFile(file.string() + ".corrupt"), rubbish);
  EXPECT_THAT(log, HasSubstr("store.sqlite is corrupt"));

  // The parent of this path is a regular file, so no store can be created there and the values
  // live in memory.
  SqliteStore homeless(file / "below-a-file");
  homeless.setString("key", "for this run");
  homeless.flush();
  EXPECT_EQ(homeless.getString("key"), "for this run");
  EXPECT_THAT(log, HasSubstr("nothing will be remembered"));
}

TEST_F(Storage, SecretsAreNeverOnDiskInTheClear) {
  Services(config, folder).secrets.set("token", "open-sesame");
  EXPECT_EQ(Services(config, folder).secrets.get("token"), "open-sesame");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    EXPECT_THAT(readFile(entry).value_or(""), Not(HasSubstr("open-sesame"))) << entry;
  }
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(folder / "secrets.key").permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(Storage, ASecretThatWasTamperedWithOrLostItsKeyReadsAsAbsent) {
  {
    Services run(config, folder);
    run.secrets.set("token", "open-sesame");
    // The encrypted token is copied under another name. It must not open there, which ties each
    // secret to its own name.
    run.store.setString("secret.password", run.store.getString("secret.token"));
    run.store.setString("secret.short", "x");
    EXPECT_FALSE(run.secrets.get("password"));
    EXPECT_FALSE(run.secrets.get("short"));
  }
  std::filesystem::remove(folder / "secrets.key");
  Services run(config, folder);
  EXPECT_FALSE(run.secrets.get("token"));
  // An empty secret is still present, unlike one that cannot be read.
  run.secrets.set("token", "");
  EXPECT_EQ(run.secrets.get("token"), "");
}

TEST(Digest, IsLowerCaseHexadecimal) { EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72"); }

}  // namespace
}  // namespace parlour::test
