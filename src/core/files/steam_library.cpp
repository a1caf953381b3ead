// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/steam_library.h"

#include <QString>
#include <QStringDecoder>
#include <vector>

namespace {
enum class Token { End, Text, Open, Close };

class Tokenizer {
  public:
    explicit Tokenizer(const QByteArray& data) : data_(data) {
        if (data_.startsWith("\xEF\xBB\xBF")) pos_ = 3;
    }

    // The next token; a text token's bytes are in text().
    Token next() {
        for (;;) {
            skipBlanksAndComments();
            if (pos_ >= data_.size()) return Token::End;
            const char c = data_[pos_];
            if (c == '{') {
                ++pos_;
                return Token::Open;
            }
            if (c == '}') {
                ++pos_;
                return Token::Close;
            }
            if (c == '"') {
                // A string cut off by the end of the input is not a value: a path missing its end
                // would name another folder.
                if (!quoted()) return Token::End;
                return Token::Text;
            }
            const bool condition = c == '[';
            unquoted();
            if (!condition) return Token::Text;
        }
    }

    const QByteArray& text() const { return text_; }

  private:
    static bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

    void skipBlanksAndComments() {
        while (pos_ < data_.size()) {
            const char c = data_[pos_];
            if (isBlank(c)) {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < data_.size() && data_[pos_ + 1] == '/') {
                const qsizetype end = data_.indexOf('\n', pos_);
                pos_ = end < 0 ? data_.size() : end + 1;
            } else {
                return;
            }
        }
    }

    bool quoted() {
        text_.clear();
        for (qsizetype i = pos_ + 1; i < data_.size(); ++i) {
            const char c = data_[i];
            if (c == '"') {
                pos_ = i + 1;
                return true;
            }
            if (c == '\\' && i + 1 < data_.size()) {
                const char e = data_[++i];
                switch (e) {
                case 'n':
                    text_ += '\n';
                    break;
                case 't':
                    text_ += '\t';
                    break;
                case '\\':
                case '"':
                    text_ += e;
                    break;
                // Any other backslash is kept as written, as a Windows path with single
                // backslashes would need.
                default:
                    text_ += '\\';
                    text_ += e;
                }
            } else {
                text_ += c;
            }
        }
        pos_ = data_.size();
        return false;
    }

    // An unquoted token runs to a blank, a brace or a quote.
    void unquoted() {
        const qsizetype start = pos_;
        while (pos_ < data_.size()) {
            const char c = data_[pos_];
            if (isBlank(c) || c == '{' || c == '}' || c == '"') break;
            ++pos_;
        }
        text_ = data_.mid(start, pos_ - start);
    }

    const QByteArray& data_;
    qsizetype pos_ = 0;
    QByteArray text_;
};

bool isNumber(const QByteArray& key) {
    if (key.isEmpty()) return false;
    for (const char c : key)
        if (c < '0' || c > '9') return false;
    return true;
}

// UTF-8, as Steam writes it. QString::fromUtf8 would drop a byte order mark at the start of each
// value, so that a value of one mark alone would turn empty and one of two would not read back
// the same once written.
QString decode(const QByteArray& value) {
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return utf8(value);
}

bool named(const QByteArray& key, const char* name) {
    // Valve's keys ignore letter case: older files say "LibraryFolders".
    return key.compare(name, Qt::CaseInsensitive) == 0;
}
} // namespace

namespace steam {
QStringList libraryPaths(const QByteArray& vdf) {
    QStringList paths;
    Tokenizer tokens(vdf);
    // The keys of the open sections, outermost first. Only the first two levels matter; deeper ones
    // are counted so that their closing braces match.
    std::vector<QByteArray> sections;
    QByteArray key;
    bool haveKey = false;
    for (;;) {
        switch (tokens.next()) {
        case Token::End:
            return paths;
        case Token::Open:
            sections.push_back(haveKey ? key : QByteArray());
            haveKey = false;
            break;
        case Token::Close:
            // A stray closing brace is ignored, so a damaged start does not hide the rest.
            if (!sections.empty()) sections.pop_back();
            haveKey = false;
            break;
        case Token::Text:
            if (!haveKey) {
                key = tokens.text();
                haveKey = true;
                break;
            }
            haveKey = false;
            if (sections.empty() || !named(sections[0], "libraryfolders")) break;
            const bool listed =
                (sections.size() == 1 && isNumber(key)) || (sections.size() == 2 && named(key, "path"));
            if (!listed) break;
            if (!tokens.text().isEmpty()) paths << decode(tokens.text());
            break;
        }
    }
}
} // namespace steam
