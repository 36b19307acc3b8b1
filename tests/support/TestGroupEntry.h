#pragma once

// Precompiled into every test. The tests of one label share an executable, so each test file's
// main() becomes a static function registered under the file's name; TestGroupMain.cpp runs the
// one its first argument names.

namespace orvane::test {
using TestEntry = int (*)(int, char**);
bool registerTestEntry(const char* file, TestEntry entry);
}  // namespace orvane::test

// "int main(int argc, char** argv) {...}" and QTEST_MAIN's expansion both start with "int main".
#define main                                                          \
    const orvaneTestEntryUnused [[maybe_unused]] = 0;                 \
    static int orvaneTestMain(int, char**);                           \
    [[maybe_unused]] static const bool orvaneTestRegistered =         \
        ::orvane::test::registerTestEntry(__FILE__, &orvaneTestMain); \
    static int orvaneTestMain
