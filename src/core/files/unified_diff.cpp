// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/unified_diff.h"

#include "core/io/textfile.h"

#include <QFile>
#include <algorithm>
#include <dtl/dtl.hpp>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {
constexpr long long kContext = 3;
// The most lines and bytes compared line by line on either side, context included. The comparison's
// time grows with the product of the lines and the lines that differ, and the view that shows the
// result with the bytes: past these, a file only says how much of it differs.
constexpr qsizetype kMaxLines = 20000;
constexpr qsizetype kMaxBytes = 512 * 1024;

using Lines = std::vector<std::string_view>;

// The lines of `all`, each with its line end; a line ends after LF, so CR LF stays whole.
Lines splitLines(std::string_view all) {
    Lines lines;
    size_t start = 0;
    while (start < all.size()) {
        const size_t lf = all.find('\n', start);
        const size_t end = lf == std::string_view::npos ? all.size() : lf + 1;
        lines.push_back(all.substr(start, end - start));
        start = end;
    }
    return lines;
}

struct Edit {
    dtl::edit_t type;
    std::string_view line;
};

// The shortest edit script from `a` to `b`, the removed lines of each change before the added ones.
std::vector<Edit> editScript(const Lines& a, const Lines& b) {
    // Lines the two share at the start and the end are left out of the comparison, and so are the
    // lines that the other file does not hold at all: they can only be removed or added. The
    // comparison's work grows with the product of the lines it is given and the lines that differ,
    // and a file whose every line end Save turns from LF to CR LF leaves it none.
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    const std::unordered_set<std::string_view> inA(a.begin() + static_cast<std::ptrdiff_t>(head),
                                                   a.end() - static_cast<std::ptrdiff_t>(tail));
    const std::unordered_set<std::string_view> inB(b.begin() + static_cast<std::ptrdiff_t>(head),
                                                   b.end() - static_cast<std::ptrdiff_t>(tail));
    std::vector<size_t> keptA, keptB; // indices into a and b of the lines compared
    Lines midA, midB;
    for (size_t i = head; i < a.size() - tail; ++i)
        if (inB.contains(a[i])) {
            keptA.push_back(i);
            midA.push_back(a[i]);
        }
    for (size_t j = head; j < b.size() - tail; ++j)
        if (inA.contains(b[j])) {
            keptB.push_back(j);
            midB.push_back(b[j]);
        }

    // dtl finds the lines in common; its own hunks are not used, since it cuts changes four to six
    // lines apart into separate hunks with uneven context, where diff -U3 makes one.
    dtl::Diff<std::string_view, Lines> diff(midA, midB);
    diff.compose();

    std::vector<Edit> edits;
    edits.reserve(a.size() + b.size());
    size_t i = 0; // the next line of a and of b not yet in the script
    size_t j = 0;
    const auto common = [&](size_t toA, size_t toB) {
        for (; i < toA; ++i)
            edits.push_back({dtl::SES_DELETE, a[i]});
        for (; j < toB; ++j)
            edits.push_back({dtl::SES_ADD, b[j]});
        edits.push_back({dtl::SES_COMMON, a[i]});
        ++i;
        ++j;
    };
    for (size_t k = 0; k < head; ++k)
        common(k, k);
    size_t x = 0; // positions in midA and midB
    size_t y = 0;
    for (const auto& step : diff.getSes().getSequence()) {
        if (step.second.type == dtl::SES_COMMON) common(keptA[x], keptB[y]);
        if (step.second.type != dtl::SES_ADD) ++x;
        if (step.second.type != dtl::SES_DELETE) ++y;
    }
    for (size_t k = tail; k > 0; --k)
        common(a.size() - k, b.size() - k);
    // What is left after the last line in common.
    for (; i < a.size(); ++i)
        edits.push_back({dtl::SES_DELETE, a[i]});
    for (; j < b.size(); ++j)
        edits.push_back({dtl::SES_ADD, b[j]});
    return edits;
}

// The lines of `all` between `from` and `to`, a last line without a line end counted too.
qsizetype lineCount(std::string_view all, size_t from, size_t to) {
    const auto first = all.begin() + static_cast<std::ptrdiff_t>(from);
    const auto last = all.begin() + static_cast<std::ptrdiff_t>(to);
    return std::count(first, last, '\n') + (to > from && all[to - 1] != '\n' ? 1 : 0);
}

// Where the lines that differ begin and end in two texts: `head` is the same in both, after the
// lines they share at the start, and the lines they share at the end begin at `endA` and `endB`.
// Found byte by byte, so that a huge file with a small change is neither split into lines nor held
// twice.
struct Changed {
    size_t head = 0;
    size_t endA = 0;
    size_t endB = 0;
};

Changed changedPart(std::string_view a, std::string_view b) {
    Changed c;
    const size_t same =
        static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
    // Back to the start of the line where the two part.
    const size_t lf = same == 0 ? std::string_view::npos : a.rfind('\n', same - 1);
    c.head = lf == std::string_view::npos ? 0 : lf + 1;

    const size_t room = std::min(a.size(), b.size()) - c.head;
    const size_t tail = static_cast<size_t>(
        std::mismatch(a.rbegin(), a.rbegin() + static_cast<std::ptrdiff_t>(room), b.rbegin()).first -
        a.rbegin());
    c.endA = a.size() - tail;
    c.endB = b.size() - tail;
    // The shared end counts from a line start in both texts; otherwise from the next one.
    const auto lineStart = [&](std::string_view t, size_t at) { return at == c.head || t[at - 1] == '\n'; };
    if (tail > 0 && !(lineStart(a, c.endA) && lineStart(b, c.endB))) {
        const size_t next = a.find('\n', c.endA);
        const size_t skip = next == std::string_view::npos ? tail : next + 1 - c.endA;
        c.endA += skip;
        c.endB += skip;
    }
    return c;
}

// Where the `count` lines before `at` begin, or the text's start.
size_t linesBefore(std::string_view t, size_t at, long long count) {
    for (; count > 0 && at > 0; --count) {
        const size_t lf = at < 2 ? std::string_view::npos : t.rfind('\n', at - 2);
        at = lf == std::string_view::npos ? 0 : lf + 1;
    }
    return at;
}

// Where the `count` lines from `at` on end, or the text's end.
size_t linesAfter(std::string_view t, size_t at, long long count) {
    for (; count > 0 && at < t.size(); --count) {
        const size_t lf = t.find('\n', at);
        at = lf == std::string_view::npos ? t.size() : lf + 1;
    }
    return at;
}

// "l,n" of a hunk's range as diff writes it: ",1" left out, and an empty range named by the line
// before it.
QString range(long long first, long long count) {
    if (count == 1) return QString::number(first);
    return QStringLiteral("%1,%2").arg(count == 0 ? first - 1 : first).arg(count);
}

void appendLine(QByteArray& out, char mark, std::string_view line) {
    out += mark;
    out.append(line.data(), static_cast<qsizetype>(line.size()));
    if (!line.ends_with('\n')) out += "\n\\ No newline at end of file\n";
}
} // namespace

QByteArray unifiedDiff(const QString& fileName, const std::optional<QByteArray>& before,
                       const std::optional<QByteArray>& after) {
    if (before == after) return {};
    const QByteArray name = QFile::encodeName(fileName);
    QByteArray out = (before ? "--- a/" + name : QByteArray("--- /dev/null")) + '\n';
    out += (after ? "+++ b/" + name : QByteArray("+++ /dev/null")) + '\n';

    const auto view = [](const std::optional<QByteArray>& bytes) {
        return bytes ? std::string_view(bytes->constData(), static_cast<size_t>(bytes->size()))
                     : std::string_view();
    };
    const std::string_view a = view(before);
    const std::string_view b = view(after);
    // Only the lines that differ are compared, with the context that the hunks around them show.
    const Changed changed = changedPart(a, b);
    const size_t from = linesBefore(a, changed.head, kContext);
    const size_t toA = linesAfter(a, changed.endA, kContext);
    const size_t toB = linesAfter(b, changed.endB, kContext);
    if (toA - from > static_cast<size_t>(kMaxBytes) || toB - from > static_cast<size_t>(kMaxBytes) ||
        lineCount(a, from, toA) > kMaxLines || lineCount(b, from, toB) > kMaxLines) {
        out +=
            name + QStringLiteral(" is too large to compare line by line: %1 bytes differ from line %2 on, "
                                  "which Save would replace with %3 bytes\n")
                       .arg(changed.endA - changed.head)
                       .arg(lineCount(a, 0, changed.head) + 1)
                       .arg(changed.endB - changed.head)
                       .toLatin1();
        return out;
    }
    const std::vector<Edit> edits =
        editScript(splitLines(a.substr(from, toA - from)), splitLines(b.substr(from, toB - from)));

    // Hunks as diff -U3 groups them: each change with up to three lines around it, and changes
    // whose contexts would meet or overlap in one hunk.
    const auto n = static_cast<long long>(edits.size());
    long long i = 0;
    long long oldLine = lineCount(a, 0, from) + 1; // the line numbers at edits[i]
    long long newLine = oldLine;
    while (i < n) {
        long long first = i;
        while (first < n && edits[first].type == dtl::SES_COMMON)
            ++first;
        if (first == n) break;
        const long long start = std::max(i, first - kContext);
        // The end of the hunk: past the last change that lies within 2 * kContext common lines of the
        // one before it, plus its trailing context.
        long long end = first;
        long long j = first;
        while (j < n) {
            if (edits[j].type != dtl::SES_COMMON) {
                end = j + 1;
                ++j;
                continue;
            }
            long long run = j;
            while (run < n && edits[run].type == dtl::SES_COMMON)
                ++run;
            if (run == n || run - j > 2 * kContext) break;
            j = run;
        }
        end = std::min(n, end + kContext);

        oldLine += start - i;
        newLine += start - i;
        long long oldCount = 0;
        long long newCount = 0;
        for (long long k = start; k < end; ++k) {
            if (edits[k].type != dtl::SES_ADD) ++oldCount;
            if (edits[k].type != dtl::SES_DELETE) ++newCount;
        }
        out += QStringLiteral("@@ -%1 +%2 @@\n")
                   .arg(range(oldLine, oldCount), range(newLine, newCount))
                   .toLatin1();
        for (long long k = start; k < end; ++k) {
            const Edit& e = edits[k];
            appendLine(out, e.type == dtl::SES_ADD ? '+' : e.type == dtl::SES_DELETE ? '-' : ' ', e.line);
        }
        oldLine += oldCount;
        newLine += newCount;
        i = end;
    }
    return out;
}
