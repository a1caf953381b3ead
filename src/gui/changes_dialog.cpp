// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/changes_dialog.h"

#include "core/files/unified_diff.h"
#include "core/io/system.h"
#include "core/io/textfile.h"
#include "core/save/save.h"
#include "gui/page_layout.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QVBoxLayout>

namespace {
// Added lines green, removed lines red, hunk headers blue, file headers bold.
class DiffHighlighter final : public QSyntaxHighlighter {
  public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

  protected:
    // Called once per line of the document. The "+++ " and "--- " file headers are tested before
    // the single "+" and "-", so a header is bold rather than coloured as an added or removed
    // line.
    void highlightBlock(const QString& line) override {
        QTextCharFormat f;
        if (line.startsWith(QLatin1String("+++ ")) || line.startsWith(QLatin1String("--- "))) {
            f.setFontWeight(QFont::Bold);
        } else if (line.startsWith(u'+')) {
            f.setForeground(QColor(0x00, 0x70, 0x00));
        } else if (line.startsWith(u'-')) {
            f.setForeground(QColor(0xb0, 0x00, 0x00));
        } else if (line.startsWith(QLatin1String("@@"))) {
            f.setForeground(QColor(0x00, 0x40, 0xb0));
        } else {
            return;
        }
        setFormat(0, static_cast<int>(line.size()), f);
    }
};
} // namespace

std::optional<QString> plannedChanges(const Settings& settings, const QString& gamePath,
                                      const Preferences& prefs, QString* unreadable) {
    const auto plan = planSave(settings, gamePath, prefs, unreadable);
    // No plan means a file could not be read: nothing is returned, which callers can tell apart
    // from the "No changes" text.
    if (!plan) return std::nullopt;
    QString all = ansi::decode(plan->diff());
    if (all.isEmpty()) return ChangesDialog::tr("No changes");
    // The view shows lines, not line ends: the CRs before an LF (some files have two) would show as
    // stray marks.
    static const QRegularExpression lineEnd(QStringLiteral("\r+(\n|$)"));
    // One or more CRs before an LF or at the very end are dropped and the LF kept, so "a\r\r\n"
    // becomes "a\n".
    all.replace(lineEnd, QStringLiteral("\\1"));
    return all;
}

ChangesDialog::ChangesDialog(const QString& changes, QWidget* parent) : QDialog(parent) {
    setObjectName(pagelayout::nameOf(Part::ChangesDialog));
    setWindowTitle(tr("Show changes"));
    auto* caption = new QLabel(tr("&What Save would change in the game folder:"), this);
    view_ = new QPlainTextEdit(this);
    view_->setObjectName(pagelayout::nameOf(Part::ChangesText));
    view_->setAccessibleName(tr("Changes"));
    view_->setReadOnly(true);
    // Read-only, yet the keyboard still moves through the text and selects it.
    view_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The document becomes the highlighter's parent and owns it. It is attached before the text is
    // set, so the first pass colours every line.
    new DiffHighlighter(view_->document());
    view_->setPlainText(changes);
    // The caption's "&W" shortcut then moves the focus into the view.
    caption->setBuddy(view_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(view_);
    layout->addWidget(buttons);
    // The window fits 90 average letters by 30 lines of the fixed font: at 7 by 15 pixels, that is
    // 630 by 450.
    resize(view_->fontMetrics().averageCharWidth() * 90, view_->fontMetrics().height() * 30);
    view_->setFocus();
}
