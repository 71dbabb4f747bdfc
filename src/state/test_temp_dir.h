#pragma once
// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes away. For tests.

#include <cstdlib>
#include <filesystem>
#include <string>

class TestTempDir {
public:
    TestTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zumpel-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        m_path = pattern + "/";
    }
    ~TestTempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TestTempDir(const TestTempDir&) = delete;
    TestTempDir& operator=(const TestTempDir&) = delete;

    // Ends with a separator.
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};
