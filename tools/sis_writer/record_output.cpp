/*
 * Implements the two RecordOutput targets. MemoryOutput grows a caller-owned vector. FileOutput
 * writes through a buffered stdio file and tracks the file's length in m_size, so WriteAt past the
 * end can first pad with zeros through Extend. Once FileOutput's m_ok becomes false it is never
 * reset, so every later write returns false and Close reports the failure.
 */
#include "tools/sis_writer/record_output.h"

#include <filesystem>
#include <system_error>

namespace sistest {

bool MemoryOutput::Append(const unsigned char* bytes, std::size_t count)
{
    m_target.insert(m_target.end(), bytes, bytes + count);
    return true;
}

bool MemoryOutput::WriteAt(std::size_t offset, const unsigned char* bytes, std::size_t count)
{
    // Writing past the end first grows the vector with zero bytes.
    if (m_target.size() < offset + count) m_target.resize(offset + count, 0);
    for (std::size_t i = 0; i < count; ++i) m_target[offset + i] = bytes[i];
    return true;
}

bool MemoryOutput::Truncate(std::size_t size)
{
    // A size at or above the current length leaves the buffer unchanged.
    if (size < m_target.size()) m_target.resize(size);
    return true;
}

FileOutput::FileOutput(const std::string& path) : m_path(path)
{
    m_file = std::fopen(path.c_str(), "wb");
    // Uses a 1 MiB buffer, so most small appends and zero padding do not reach the file one by
    // one.
    if (m_file) std::setvbuf(m_file, nullptr, _IOFBF, 1 << 20);
}

FileOutput::~FileOutput() { Close(); }

bool FileOutput::Append(const unsigned char* bytes, std::size_t count)
{
    if (!m_file) return false;
    // Seeks to the end first, because a WriteAt may have left the file position elsewhere.
    if (std::fseek(m_file, 0, SEEK_END) != 0 || std::fwrite(bytes, 1, count, m_file) != count)
        m_ok = false;
    m_size += count;
    return m_ok;
}

bool FileOutput::Extend(std::size_t size)
{
    static const unsigned char zeros[4096] = {};
    while (m_ok && m_size < size) {
        // Pads in chunks of at most 4096 bytes. For example, padding 10000 bytes takes 4096, 4096,
        // then 1808.
        const std::size_t n = size - m_size < sizeof zeros ? size - m_size : sizeof zeros;
        Append(zeros, n);
    }
    return m_ok;
}

bool FileOutput::WriteAt(std::size_t offset, const unsigned char* bytes, std::size_t count)
{
    if (!m_file || !Extend(offset)) return false;
    if (std::fseek(m_file, static_cast<long>(offset), SEEK_SET) != 0 ||
        std::fwrite(bytes, 1, count, m_file) != count)
        m_ok = false;
    if (offset + count > m_size) m_size = offset + count;
    return m_ok;
}

bool FileOutput::Truncate(std::size_t size)
{
    // Flushes first, so buffered bytes reach the file before it is resized by path.
    if (!m_file || std::fflush(m_file) != 0) return m_ok = false;
    // Never grows the file; only a smaller size takes effect.
    if (size >= m_size) return m_ok;
    std::error_code error;
    std::filesystem::resize_file(m_path, size, error);
    if (error) m_ok = false;
    m_size = size;
    return m_ok;
}

bool FileOutput::Close()
{
    if (!m_file) return false;
    // Once closed, m_file is null, so later calls and the destructor's Close return false without
    // touching the file.
    if (std::fclose(m_file) != 0) m_ok = false;
    m_file = nullptr;
    return m_ok;
}

}  // namespace sistest
