#pragma once
// A fresh, empty folder of the running test's own under the system's
// temporary folder: named after the process and the test, so tests running
// side by side never share one, and removed when the test ends, also after a
// test took its permissions away.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix)
    {
        std::string name = prefix + "-" + std::to_string(::getpid());
        if (const auto* info = testing::UnitTest::GetInstance()->current_test_info())
            name += std::string("-") + info->name(); // short: a socket's path must stay under 108 bytes
        for (char& c : name) // a parameterised test's name holds '/'
            if (c == '/')
                c = '-';
        m_path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder()
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        const auto writable = fs::perm_options::add | fs::perm_options::nofollow;
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
        for (fs::directory_iterator it(m_path, ec), end; !ec && it != end; it.increment(ec))
            fs::permissions(it->path(), fs::perms::owner_all, writable, ec);
        fs::remove_all(m_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
