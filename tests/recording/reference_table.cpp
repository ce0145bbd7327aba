/*
 * Loads a blank-separated table of numbers from the reference folder and hands out its columns.
 * The constructor keeps the names from the "# columns:" line and every other non-comment line as a
 * row of strings. Both Column overloads turn one field of every row into doubles. IsLoaded is
 * false for a missing or row-less file.
 */
#include "tests/recording/reference_table.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Splits at runs of whitespace, so "  1.5\t 2 " gives {"1.5", "2"} and a blank line gives no
// fields.
std::vector<std::string> Fields(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> fields;
    std::string field;
    while (in >> field)
        fields.push_back(field);
    return fields;
}

}  // namespace

ReferenceTable::ReferenceTable(const std::string& path)
{
    std::ifstream in(std::string(TREMOLINK_SOURCE_DIR) + "/tests/recording/reference/" + path);
    if (!in)
        return;
    const std::string namesTag = "# columns:";
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(namesTag, 0) == 0) {
            m_Names = Fields(line.substr(namesTag.size()));
        } else if (!line.empty() && line[0] != '#') {
            std::vector<std::string> fields = Fields(line);
            if (!fields.empty())
                m_Rows.push_back(std::move(fields));
        }
    }
    m_Loaded = !m_Rows.empty();
}

std::vector<double> ReferenceTable::Column(const std::string& name) const
{
    const auto it = std::find(m_Names.begin(), m_Names.end(), name);
    if (it == m_Names.end())
        return {};
    return Column(static_cast<std::size_t>(it - m_Names.begin()));
}

std::vector<double> ReferenceTable::Column(std::size_t index) const
{
    std::vector<double> values;
    for (const auto& row : m_Rows) {
        // A single row too short for the index empties the whole column rather than giving a
        // shorter one.
        if (index >= row.size())
            return {};
        // Text that is not a number reads as 0.
        values.push_back(std::strtod(row[index].c_str(), nullptr));
    }
    return values;
}
