/*
 * Feeds command lines and configuration files to parseOptions and checks the variables bound to
 * the settings, the returned options or exit code, and the text printed. The fixture declares its
 * variables with the settings object, so a successful parse is seen as a change in them. Each call
 * to parse clears the error stream but keeps the settings as the previous call left them.
 */
#include <sstream>

#include "HostTest.h"
#include "host/Files.h"
#include "host/desktop/DesktopConfig.h"
#include "host/desktop/Options.h"

namespace parlour::test {
namespace {

using namespace host;
using testing::HasSubstr;

class CommandLine : public HostTest {
 protected:
  CommandLine() {
    desktop.declare(settings);
    settings.declare("bQuick", quick, "Channel build");
    settings.declare("LOGIN_PORT", port, "Port");
  }

  std::variant<Options, ExitCode> parse(std::vector<const char*> arguments) {
    // The first argument of a real command line is the program's name, so one is put in front.
    arguments.insert(arguments.begin(), "parlour");
    errors.str("");
    return parseOptions(static_cast<int>(arguments.size()), arguments.data(), settings, out, errors);
  }

  Settings settings;
  DesktopConfig desktop;
  bool quick = true;
  int port = 8600;
  std::ostringstream out, errors;
  const std::string file = folder / "parlour.conf";
};

TEST_F(CommandLine, SetHoldsOverTheFileAndTheLastOneWins) {
  // The file mixes a comment, a blank line, a CRLF ending and a value with its own equals sign, so
  // a line must be split at the first one only.
  writeFile(file, "# a phone\n\nplatform = ios\r\nLOGIN_PORT=1\nDEV_SERVICE=http://a/?b=c,d\n");
  // LOGIN_PORT is set to 2 before the file is named and to 3 after it. The file's 1 loses to both,
  // wherever --config stands.
  const auto options = std::get<Options>(parse({"--set", "LOGIN_PORT=2", "--config", file.c_str(), "--set",
                                                "LOGIN_PORT=3", "--set", "bQuick=false", "--size", "2400x1080"}));
  EXPECT_EQ(port, 3);
  EXPECT_FALSE(quick);
  EXPECT_EQ(desktop.platform, Platform::IOS);
  EXPECT_EQ(desktop.devService, "http://a/?b=c,d");
  EXPECT_EQ(options.size.width, 2400);
  EXPECT_EQ(options.size.height, 1080);
}

TEST_F(CommandLine, AMistakeGivesOneLineAndCodeTwo) {
  writeFile(file, "bQuick=true\nLOGIN_PORT=http\n");
  const std::pair<std::vector<const char*>, std::string> mistakes[] = {
      {{"--fullscreen"}, "--fullscreen"},
      {{"--set"}, "--set"},
      {{"--set", "bQuick"}, "NAME=VALUE"},
      {{"--set", "bQuik=true"}, "no setting \"bQuik\""},
      {{"--set", "\x1b]0;owned\a\x1b[2Jx=1"}, "no setting \"?]0;owned??[2Jx\""},
      {{"--set", "bQuick=perhaps"}, "bQuick must be true or false"},
      {{"--set", "LOGIN_PORT=99999999999"}, "LOGIN_PORT must be a whole number"},
      {{"--set", "platform=amiga"}, "desktop, ios or android"},
      {{"--size", "1334"}, "--size"},
      {{"--size", "0x750"}, "--size"},
      {{"--config", "nowhere.conf"}, "cannot read nowhere.conf"},
      {{"--config", file.c_str()}, "parlour.conf:2: LOGIN_PORT"},
  };
  for (const auto& [arguments, complaint] : mistakes) {
    EXPECT_EQ(std::get<ExitCode>(parse(arguments)).value, 2) << complaint;
    EXPECT_THAT(errors.str(), HasSubstr(complaint));
    EXPECT_EQ(errors.str().find('\x1b'), std::string::npos) << "a name reaches the terminal raw";
    EXPECT_EQ(std::ranges::count(errors.str(), '\n'), 1) << errors.str();
  }
}

TEST_F(CommandLine, AFileMayBeginWithAByteOrderMark) {
  // Unless the three bytes are skipped they become part of the first name, and LOGIN_PORT would be
  // unknown.
  writeFile(file, "\xEF\xBB\xBFLOGIN_PORT=5\n");
  EXPECT_TRUE(std::holds_alternative<Options>(parse({"--config", file.c_str()}))) << errors.str();
  EXPECT_EQ(port, 5);
}

TEST_F(CommandLine, HelpListsTheSettingsWithTheirDefaults) {
  EXPECT_EQ(std::get<ExitCode>(parse({"--help"})).value, 0);
  // The default shown is the value the variable held when it was declared.
  EXPECT_THAT(out.str(), testing::ContainsRegex("LOGIN_PORT +Port \\[8600\\]"));
}

}  // namespace
}  // namespace parlour::test
