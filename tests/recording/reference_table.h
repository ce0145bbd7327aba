// Numeric tables written by the scripts under tests/recording/reference/.
#pragma once

#include <string>
#include <vector>

class ReferenceTable {
public:
    // path relative to tests/recording/reference/. Lines starting with '#'
    // are comments, except '# columns: a b c', which names the columns.
    // Every other line is one row of blank-separated fields.
    explicit ReferenceTable(const std::string& path);

    bool IsLoaded() const { return m_Loaded; }
    const std::vector<std::vector<std::string>>& Rows() const { return m_Rows; }
    // The named column as numbers; empty when there is no such column.
    std::vector<double> Column(const std::string& name) const;
    std::vector<double> Column(std::size_t index) const;

private:
    bool m_Loaded = false;
    std::vector<std::string> m_Names;
    std::vector<std::vector<std::string>> m_Rows;
};
