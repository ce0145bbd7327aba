// Puts shared globals back as a test found them: every test binary shares
// one process, and the next test must not inherit this one's record.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

class SavedGlobals {
public:
    SavedGlobals() = default;
    SavedGlobals(const SavedGlobals&) = delete;
    SavedGlobals& operator=(const SavedGlobals&) = delete;

    ~SavedGlobals()
    {
        for (auto it = restorers_.rbegin(); it != restorers_.rend(); ++it)
            (*it)();
    }

    template <typename T>
    void Keep(T& global)
    {
        if constexpr (std::is_array_v<T>) {
            static_assert(std::is_trivially_copyable_v<T>, "arrays are copied byte for byte");
            auto bytes = std::make_shared<std::vector<unsigned char>>(sizeof(T));
            std::memcpy(bytes->data(), &global, sizeof(T));
            restorers_.push_back([&global, bytes] { std::memcpy(&global, bytes->data(), sizeof(T)); });
        } else {
            restorers_.push_back([&global, copy = global] { global = copy; });
        }
    }

    template <typename... T>
    void KeepAll(T&... globals)
    {
        (Keep(globals), ...);
    }

private:
    std::vector<std::function<void()>> restorers_;
};
