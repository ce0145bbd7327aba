// Files made beside another: where its folder is, and a private temporary
// file there that takes the other's name only once it is whole.
#pragma once

#include <string>

// The folder of path ("." for a bare name, "/" at the root) and the name
// after its last slash.
void SplitPath(const std::string& path, std::string& folder, std::string& name);

// Makes a hidden file named after path in path's folder, readable by its
// owner only (0600), so that nobody else reads the bytes before they are
// whole. Returns its descriptor (closed on exec) and sets temporary to its
// name; -1, temporary untouched, when it cannot be made.
int CreateTemporaryBeside(const std::string& path, std::string& temporary);
