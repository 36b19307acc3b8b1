// The entry point of a test group: "<group> <test name> [QtTest arguments]" runs that test's main()
// in this process, under the test's own name.
#include "TestGroupEntry.h"

#undef main

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Registered {
    std::string name;
    orvane::test::TestEntry entry;
};

std::vector<Registered>& registry() {
    static std::vector<Registered> tests;
    return tests;
}

// "../tests/unit/tst_util.cpp" -> "tst_util"
std::string testName(const char* file) {
    std::string name(file);
    if (const auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
    return name;
}

const Registered* find(const char* name) {
    if (!name) return nullptr;
    for (const auto& test : registry())
        if (test.name == name) return &test;
    return nullptr;
}

}  // namespace

bool orvane::test::registerTestEntry(const char* file, TestEntry entry) {
    registry().push_back({testName(file), entry});
    return true;
}

int main(int argc, char** argv) {
    // A test that starts its own executable again (a helper process) names no test: it inherits
    // the name from the environment.
    constexpr const char* kVariable = "ORVANE_TEST_NAME";
    const Registered* test = argc > 1 ? find(argv[1]) : nullptr;
    std::vector<char*> args;
    if (test) {
        setenv(kVariable, argv[1], 1);
        args.assign(argv + 1, argv + argc);
    } else if ((test = find(std::getenv(kVariable)))) {
        args.assign(argv, argv + argc);
    } else {
        std::fprintf(stderr, "usage: %s TEST [QtTest arguments]\ntests:", argv[0]);
        for (const auto& known : registry()) std::fprintf(stderr, " %s", known.name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // argv[0] names the test, beside this executable: the application name, QtTest's output and
    // QStandardPaths' test folders stay the test's own.
    std::string self(argv[0]);
    const auto slash = self.find_last_of('/');
    static std::string program =
        (slash == std::string::npos ? std::string() : self.substr(0, slash + 1)) + test->name;
    args[0] = program.data();
    args.push_back(nullptr);
    return test->entry(static_cast<int>(args.size()) - 1, args.data());
}
