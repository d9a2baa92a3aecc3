// The open #for loops of a parse and the substitution of their variables in
// script texts: "#i#" becomes the current value of loop i, "#1i#" that value
// plus one; "\#i#" keeps "#i#" as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CScriptLoops {
public:
    struct Loop {
        std::string name;
        int32_t first = -1;
        int32_t last = -1;
        int32_t current = -1;
        size_t rewindPosition = 0;
    };

    // A loop of that name with first, last and current value -1.
    void Open(const std::string& name);
    // The innermost loop takes its range; its body starts at position.
    void SetRange(int32_t first, int32_t last, size_t position);
    // At "#next": the innermost loop either ends (false) or steps on and
    // answers true with the position to read again from.
    bool Next(size_t* rewindPosition);
    bool IsEmpty() const { return m_loops.empty(); }
    void Clear() { m_loops.clear(); }
    const std::vector<Loop>& GetLoops() const { return m_loops; }

    // The text with every loop name between two "#" replaced; unchanged
    // when empty, 512 characters or longer, or when no loop is open.
    std::string Expand(const std::string& text) const;

private:
    // The current value of the first loop of that name, as text; empty for
    // an unknown name.
    std::string ValueOf(const std::string& name) const;

    std::vector<Loop> m_loops;
};
