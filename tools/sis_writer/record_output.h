// Where a record's bytes go: a memory buffer or a file written in order.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace sistest {

class RecordOutput {
public:
    virtual ~RecordOutput() = default;
    virtual bool Append(const unsigned char* bytes, std::size_t count) = 0;
    // Overwrites, or extends with zero bytes up to offset first.
    virtual bool WriteAt(std::size_t offset, const unsigned char* bytes, std::size_t count) = 0;
    virtual bool Truncate(std::size_t size) = 0;

    bool Append(const std::vector<unsigned char>& bytes) { return Append(bytes.data(), bytes.size()); }
};

class MemoryOutput : public RecordOutput {
public:
    explicit MemoryOutput(std::vector<unsigned char>& target) : m_target(target) {}
    bool Append(const unsigned char* bytes, std::size_t count) override;
    bool WriteAt(std::size_t offset, const unsigned char* bytes, std::size_t count) override;
    bool Truncate(std::size_t size) override;
    using RecordOutput::Append;

private:
    std::vector<unsigned char>& m_target;
};

class FileOutput : public RecordOutput {
public:
    explicit FileOutput(const std::string& path);
    ~FileOutput() override;
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    bool Append(const unsigned char* bytes, std::size_t count) override;
    bool WriteAt(std::size_t offset, const unsigned char* bytes, std::size_t count) override;
    bool Truncate(std::size_t size) override;
    using RecordOutput::Append;
    // Flushes and closes; false when anything failed on the way.
    bool Close();

private:
    bool Extend(std::size_t size);

    std::string m_path;
    std::FILE* m_file = nullptr;
    std::size_t m_size = 0;
    bool m_ok = true;
};

}  // namespace sistest
