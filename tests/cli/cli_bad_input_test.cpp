// tdplot-cli as a script meets it: one process per case, with the inputs a
// user or a script can send.  Each case must end with its documented message
// and exit status, never with a signal, and never hang (a watchdog kills a
// run after a few seconds; that is a hang detector, not a speed goal).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/picture_support.h"
#include "tests/support/scratch_folder.h"

namespace {

struct Result {
  bool exited = false;  // ended by exit, not by a signal or the watchdog
  int status = -1;
  std::string out, err;
};

// Runs tdplot-cli with args; fileSizeLimit > 0 caps the size of files it
// may write, so that a write fails half-way as on a full disk.
Result RunCli(const std::vector<std::string>& args, long fileSizeLimit = 0) {
  int outPipe[2], errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(outPipe[1], 1);
    dup2(errPipe[1], 2);
    close(outPipe[0]);
    close(errPipe[0]);
    if (fileSizeLimit > 0) {
      const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
      signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(TDPLOT_CLI_PATH));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(TDPLOT_CLI_PATH, argv.data());
    _exit(127);
  }
  close(outPipe[1]);
  close(errPipe[1]);
  Result r;
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* sinks[2] = {&r.out, &r.err};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int open = 2;
  while (open > 0 && std::chrono::steady_clock::now() < deadline) {
    if (poll(fds, 2, 100) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char buffer[65536];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  if (open > 0) kill(pid, SIGKILL);
  for (pollfd& f : fds) {
    if (f.fd >= 0) close(f.fd);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  r.exited = open == 0 && WIFEXITED(wstatus);
  r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  return r;
}

std::string Nested(std::size_t depth) { return std::string(depth, '(') + "1/s" + std::string(depth, ')'); }

// The line tdplot-cli writes for a failed expression.
std::string Failure(const std::string& expression, const std::string& message) {
  std::string line = "tdplot-cli: ";
  line += expression;
  line += ": ";
  line += message;
  line += '\n';
  return line;
}

struct Case {
  const char* name;
  std::vector<std::string> args;
  int status;
  std::string err;  // the exact standard error
  std::string out = "";
};

std::vector<Case> PlotCases() {
  const std::string fits = "1/s" + std::string(116, ' ');
  const std::string longer = fits + " ";
  const std::string huge(100000, '1');
  const std::string deep = Nested(10000);
  return {
      {"empty", {""}, 1, "tdplot-cli: : Empty expression\n"},
      {"blank", {"   "}, 1, "tdplot-cli:    : Empty expression\n"},
      {"119 characters", {fits}, 0, ""},
      {"120 characters", {longer}, 1, Failure(longer, "The expression has 120 characters; at most 119 fit")},
      {"100000 characters", {huge}, 1, Failure(huge, "The expression has 100000 characters; at most 119 fit")},
      {"10000 parentheses", {deep}, 1, Failure(deep, "The expression has 20003 characters; at most 119 fit")},
      {"deepest that fits", {Nested(58)}, 0, ""},
      {"bytes 0x80 to 0xFF", {"1/s\x80\xff"}, 1, "tdplot-cli: 1/s\x80\xff: Syntax error at position 4\n"},
      {"control character", {"1/\x01s"}, 1, "tdplot-cli: 1/\x01s: Syntax error at position 3\n"},
      {"line break", {"1/s\n"}, 1, "tdplot-cli: 1/s\n: Syntax error at position 4\n"},
      {"tab is a blank", {"\t1/s\t"}, 0, ""},
      {"1e999 is infinite", {"1e999"}, 1, "tdplot-cli: 1e999: Invalid floating point operation\n"},
      {"1e-999 is zero", {"1e-999"}, 0, ""},
      {"32-digit literal", {"12345678901234567890123456789012/s"}, 1,
       "tdplot-cli: 12345678901234567890123456789012/s: Amplitude out of range!\n"
       "tdplot-cli: hint: f(t) = 1.23e+31 at t = 0.05 s: the response must stay within \u00b11.1 up to t = 6.25 s\n"
       "tdplot-cli: hint: --amplitude auto draws it\n"},
      {"division by zero", {"1/1e-200"}, 1, "tdplot-cli: 1/1e-200: Floating point division by zero\n"},
      {"invalid operation", {"Exp(1000)"}, 1, "tdplot-cli: Exp(1000): Invalid floating point operation\n"},
      {"overflow", {"1e200*1e200"}, 1, "tdplot-cli: 1e200*1e200: Floating point overflow\n"},
      {"NaN from the library", {"Cos(1e999)"}, 1, "tdplot-cli: Cos(1e999): Invalid floating point operation\n"},
      {"NaN from infinity times zero", {"Log(0)*0"}, 1, "tdplot-cli: Log(0)*0: Invalid floating point operation\n"},
      {"the rest still plots", {"q", "1/s"}, 1, "tdplot-cli: q: Unknown variable at position 1\n"},
  };
}

TEST(CliBadInput, PlotsEndWithTheirMessageAndStatus) {
  // None of the cases asks for any output: the last line says which
  // options write something.
  const std::string nothingWritten =
      "tdplot-cli: nothing written: add -o FILE for the picture, --samples FILE, --check or --scale\n";
  for (const Case& c : PlotCases()) {
    const Result r = RunCli(c.args);
    EXPECT_TRUE(r.exited) << c.name;
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_EQ(r.err, c.err + nothingWritten) << c.name;
  }
}

TEST(CliBadInput, EvaluationsEndWithTheirMessageAndStatus) {
  const std::string name25 = "abcdefghijklmnopqrstuvwxy";
  std::vector<std::string> fiftyOne;
  for (int i = 0; i < 51; ++i) {
    fiftyOne.push_back("--eval");
    const std::string n = std::to_string(i);
    fiftyOne.push_back(std::string("v").append(n).append("=").append(n));
  }
  std::string fiftyOneOut;
  for (int i = 0; i < 50; ++i) fiftyOneOut += std::to_string(i) + " 0\n";
  const Case cases[] = {
      {"25-character name", {"--eval", name25 + "=2", "--eval", name25.substr(0, 20)}, 0, "", "2 0\n2 0\n"},
      {"51 variables", fiftyOne, 1, "tdplot-cli: v50=50: Maximum variables exceeded at position 6\n", fiftyOneOut},
      {"1e999", {"--eval", "1e999"}, 0, "", "inf 0\n"},
      {"1e-999", {"--eval", "1e-999"}, 0, "", "0 0\n"},
      {"deep nesting", {"--eval", Nested(10000)}, 1,
       Failure(Nested(10000), "The expression has 20003 characters; at most 119 fit")},
      {"empty", {"--eval", ""}, 1, "tdplot-cli: : Empty expression\n"},
  };
  for (const Case& c : cases) {
    const Result r = RunCli(c.args);
    EXPECT_TRUE(r.exited) << c.name;
    EXPECT_EQ(r.status, c.status) << c.name;
    EXPECT_EQ(r.err, c.err) << c.name;
    EXPECT_EQ(r.out, c.out) << c.name;
  }
}

class CliOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = tdplot::testing_support::ScratchFolder("tdplot_cli_output");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string folder;
};

TEST_F(CliOutputTest, UnwritableOutputsFailWithStatusTwoAndLeaveNothingBehind) {
  const std::string missing = folder + "/no/such/folder/plot.png";
  Result r = RunCli({"1/s", "-o", missing});
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "tdplot-cli: Cannot create file " + missing + ": No such file or directory\n");

  // A folder nobody may write to, even root: the process file system.
  r = RunCli({"1/s", "-o", "/proc/tdplot-test.png"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.rfind("tdplot-cli: Cannot create file /proc/tdplot-test.png: ", 0), 0u) << r.err;

  // A write that fails half-way (the file size limit stands in for a full
  // disk) keeps the old file whole and leaves no temporary file.
  const std::string existing = folder + "/keep.pgm";
  ASSERT_EQ(RunCli({"1/s", "-o", existing}).status, 0);
  const auto before = tdplot::testing_support::ReadFile(existing);
  r = RunCli({"1/(s^2+1)", "-o", existing}, 4096);
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "tdplot-cli: Cannot create file " + existing + ": File too large\n");
  EXPECT_EQ(tdplot::testing_support::ReadFile(existing), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

// A bad view value is a usage error: the message names the accepted forms,
// the status is 2, and no picture or samples file is written.
TEST_F(CliOutputTest, BadViewValuesWriteNothing) {
  const std::string picture = folder + "/plot.png";
  const std::string csv = folder + "/samples.csv";
  const struct {
    const char* option;
    std::vector<const char*> values;
    const char* forms;
  } cases[] = {
      {"--span", {"0", "-1", "abc", "1e400", "nan", "inf", "5 parsec", "10 ms ms", "", "1e-10", "1e10"},
       "from 1 ns to 1e9 s"},
      {"--amplitude", {"0", "-1", "abc", "1e400", "nan", "inf", "5 V", "", "1e-13", "1e13"}, "from 1e-12 to 1e12"},
  };
  for (const auto& c : cases) {
    for (const char* value : c.values) {
      const Result r = RunCli({"1/s", c.option, value, "-o", picture, "--samples", csv});
      EXPECT_TRUE(r.exited) << c.option << " " << value;
      EXPECT_EQ(r.status, 2) << c.option << " " << value;
      EXPECT_NE(r.err.find(c.forms), std::string::npos) << r.err;
      EXPECT_FALSE(std::filesystem::exists(picture)) << c.option << " " << value;
      EXPECT_FALSE(std::filesystem::exists(csv)) << c.option << " " << value;
    }
  }
  const Result r = RunCli({"1/s", "--response", "ramp", "-o", picture});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "tdplot-cli: --response: 'ramp' is not a response: use impulse or step\nTry 'tdplot-cli --help'.\n");
  EXPECT_FALSE(std::filesystem::exists(picture));
}

}  // namespace
