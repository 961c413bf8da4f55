// A fresh, empty folder for one test's files.  ctest runs the test cases
// of a program side by side, and several build trees may run the same
// tests at once, so the name carries the test's name and the process id:
// no two running tests ever share a folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace tdplot::testing_support {

inline std::string ScratchFolder(const std::string& prefix) {
  const std::string folder = ::testing::TempDir() + prefix + "_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                             std::to_string(::getpid());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace tdplot::testing_support
