#pragma once
// Runs a piece of a test as a user without privileges, so that file permissions apply as they do
// for a player: root reads and writes any file whatever its mode, and the tests often run as root.
// The work runs in a forked child that, when it is root, becomes the user "nobody" (65534) first;
// otherwise it keeps the test's own user. Its text and exit code come back to the test.
#include <functional>
#include <string>

namespace testing_support {

struct ChildResult {
    int exitCode = -1;  // -1 when the child did not exit normally
    std::string text;   // what the work put in its text
};

// `work` fills its text and returns the child's exit code. Folders and files the child is to write
// need permissions for others (the tests' temporary folders are 0755 and owned by the test's user).
ChildResult RunUnprivileged(const std::function<int(std::string& text)>& work);

}  // namespace testing_support
