// A folder of records made by the test writer, made the current directory
// while a reader test runs, and a way to tell that a load changed nothing.
#pragma once

#include "recording/functions.h"
#include "recording/record_snapshot.h"
#include "state/derived_globals.h"
#include "state/recording_globals.h"
#include "state/window_globals.h"
#include "tools/sis_writer/sis_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace reader_test {

// A header patch the check value covers, so that only the patched field is wrong.
inline sistest::BytePatch Checked(std::size_t offset, std::vector<unsigned char> bytes)
{
    return sistest::BytePatch{offset, std::move(bytes), true};
}

// A record broken in one named way, which the reader must refuse.
struct Refusal {
    const char* name;
    sistest::RecordSpec spec;
};

// Every global a record load may write, copied.
struct LoadedState {
    RecordSnapshot header;
    int lastSerialNum;
    std::vector<unsigned char> trans, math1, kbTi, kbTiAll;

    static std::vector<unsigned char> Bytes(const void* data, std::size_t size)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        return std::vector<unsigned char>(p, p + size);
    }

    static LoadedState Capture()
    {
        return LoadedState{CaptureRecordGlobals(), m_LastSerialNum,
                           Bytes(m_Trans, sizeof m_Trans), Bytes(m_Math1, sizeof m_Math1),
                           Bytes(m_KBTi, sizeof m_KBTi), Bytes(m_KBTiAll, sizeof m_KBTiAll)};
    }

    void Restore() const
    {
        CommitRecordGlobals(header);
        m_LastSerialNum = lastSerialNum;
        std::memcpy(m_Trans, trans.data(), trans.size());
        std::memcpy(m_Math1, math1.data(), math1.size());
        std::memcpy(m_KBTi, kbTi.data(), kbTi.size());
        std::memcpy(m_KBTiAll, kbTiAll.data(), kbTiAll.size());
    }
};

// Floats and arrays byte for byte, so that NaN equals itself.
template <typename T>
void ExpectSameField(const char* global, const T& a, const T& b)
{
    if constexpr (std::is_integral_v<T>)
        EXPECT_EQ(a, b) << global << " changed";
    else if constexpr (std::is_trivially_copyable_v<T>)
        EXPECT_EQ(0, std::memcmp(&a, &b, sizeof a)) << global << " changed";
    else
        EXPECT_EQ(a, b) << global << " changed";
}

// Field by field, so that a failure names what changed.
inline void ExpectSameHeader(const RecordSnapshot& a, const RecordSnapshot& b)
{
#define READER_TEST_EXPECT_SAME(member, global) ExpectSameField(#global, a.member, b.member);
    RECORD_SNAPSHOT_FIELDS(READER_TEST_EXPECT_SAME)
#undef READER_TEST_EXPECT_SAME
}

// Nothing a load writes differs from `before`.
inline void ExpectUnchanged(const LoadedState& before)
{
    const LoadedState now = LoadedState::Capture();
    ExpectSameHeader(before.header, now.header);
    EXPECT_EQ(before.lastSerialNum, now.lastSerialNum);
    EXPECT_TRUE(before.trans == now.trans) << "m_Trans changed";
    EXPECT_TRUE(before.math1 == now.math1) << "m_Math1 changed";
    EXPECT_TRUE(before.kbTi == now.kbTi) << "m_KBTi changed";
    EXPECT_TRUE(before.kbTiAll == now.kbTiAll) << "m_KBTiAll changed";
}

// Runs each test in a folder of its own as the current directory and puts
// the recording globals back afterwards.
class ReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = std::make_unique<LoadedState>(LoadedState::Capture());
        savedFileName_ = m_FileName;
        previousDir_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "tremolink-reader-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        std::filesystem::current_path(folder_);
    }

    void TearDown() override
    {
        std::filesystem::current_path(previousDir_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        m_FileName = savedFileName_;
        saved_->Restore();
    }

    void Write(const sistest::RecordSpec& spec, const std::string& name)
    {
        ASSERT_TRUE(sistest::WriteRecord(spec, (folder_ / name).string())) << name;
    }

    static bool Load(const std::string& name, bool full)
    {
        m_FileName = wxString::FromUTF8(name.c_str());
        Functions functions;
        return functions.LoadSIStoMEM(full);
    }

    // Writes and loads a record that is to be accepted.
    void WriteAndLoad(const sistest::RecordSpec& spec, const std::string& name, bool full)
    {
        Write(spec, name);
        ASSERT_TRUE(Load(name, full)) << name;
    }

    std::filesystem::path folder_;

private:
    std::unique_ptr<LoadedState> saved_;
    wxString savedFileName_;
    std::filesystem::path previousDir_;
};

}  // namespace reader_test
