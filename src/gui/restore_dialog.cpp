// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/restore_dialog.h"

#include "gui/page_layout.h"
#include "messages/messages.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Each list item carries its set's position in `sets` under this role, and chosen() reads that
// position back rather than the row.
constexpr int kIndexRole = Qt::UserRole;
}

// The label is the backup time, a colon and the set's files joined by commas, for example "<time>:
// server.cfg, motd.txt", or "no files" when the list is empty. A set with a problem gets its
// reason in parentheses at the end.
QString backupSetLabel(const BackupSet& set) {
    QString label;
    label = backupTime(set.time) + QStringLiteral(": ") +
            (set.files.isEmpty() ? RestoreDialog::tr("no files") : set.files.join(QStringLiteral(", ")));
    if (set.problem)
        label += u' ' + RestoreDialog::tr("(cannot be restored: %1)").arg(setProblem(set.problem));
    return label;
}

// The list gets one row per set, in the order given. When there are no sets, it gets one
// placeholder row. The first row that can be restored and is not dated in the future becomes
// current.
RestoreDialog::RestoreDialog(const std::vector<BackupSet>& sets, QWidget* parent) : QDialog(parent) {
    setObjectName(pagelayout::nameOf(Part::RestoreDialog));
    setWindowTitle(tr("Restore backup"));
    auto* caption = new QLabel(tr("&Backups of this game folder, newest first:"), this);
    list_ = new QListWidget(this);
    list_->setObjectName(pagelayout::nameOf(Part::BackupList));
    list_->setAccessibleName(tr("Backups"));
    caption->setBuddy(list_);
    for (std::size_t i = 0; i < sets.size(); ++i) {
        auto* item = new QListWidgetItem(backupSetLabel(sets[i]), list_);
        // When there are sets, rows and sets line up one to one, so row i stores index i.
        item->setData(kIndexRole, static_cast<int>(i));
        if (sets[i].problem) {
            // Still reachable with the keyboard, so that its reason can be read out, but never chosen.
            item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
            // Only the look is greyed. The item stays enabled so the keyboard can still land on
            // it.
            item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
            item->setToolTip(setProblem(sets[i].problem));
        }
    }
    // The placeholder is enabled but never selectable, so chosen() gives -1 for it and Restore
    // stays disabled.
    if (sets.empty()) {
        auto* none = new QListWidgetItem(tr("No backups of this game folder yet."), list_);
        none->setFlags(Qt::ItemIsEnabled);
    }
    // The whole of the current entry, wrapped: a reason too long for the list's line is read here.
    detail_ = new QLabel(this);
    detail_->setObjectName(pagelayout::nameOf(Part::BackupDetail));
    detail_->setWordWrap(true);
    detail_->setTextFormat(Qt::PlainText);
    detail_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // The AcceptRole makes this button emit the box's accepted signal, which is connected to
    // accept() below.
    restore_ = buttons->addButton(tr("&Restore"), QDialogButtonBox::AcceptRole);
    restore_->setObjectName(pagelayout::nameOf(Part::RestoreButton));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::currentRowChanged, this, &RestoreDialog::follow);
    // Double-clicking or pressing Enter on a row accepts only when that row is a set that can be
    // restored. Activating a damaged row or the placeholder does nothing.
    connect(list_, &QListWidget::itemActivated, this, [this] {
        if (chosen() >= 0) accept();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(list_);
    layout->addWidget(detail_);
    layout->addWidget(buttons);
    // The starting size is in font units, about 90 average characters wide and 16 lines high, so
    // it grows with the font.
    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 16);
    // The list starts with no current row, so when the loop below finds none, nothing is current
    // and Restore stays disabled.
    list_->setCurrentRow(-1);
    // The newest set that can be restored comes first, but never one dated in the future: a wrong
    // clock or a planted name must not stand in for the latest real backup.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // For example, with sets [one dated in the future, a good one], the loop skips row 0 and makes
    // row 1 current. The `!sets.empty()` test keeps the placeholder row from indexing an empty
    // vector.
    for (int row = 0; row < list_->count(); ++row)
        if ((list_->item(row)->flags() & Qt::ItemIsSelectable) && !sets.empty() &&
            !sets[static_cast<std::size_t>(row)].future(now)) {
            list_->setCurrentRow(row);
            break;
        }
    // This call is needed because, when no row was made current, currentRowChanged never fired,
    // and the button and detail would otherwise not match the list.
    follow();
    list_->setFocus();
}

int RestoreDialog::chosen() const {
    const QListWidgetItem* item = list_->currentItem();
    // A damaged set and the placeholder are both unselectable, so both count as no choice.
    if (!item || !(item->flags() & Qt::ItemIsSelectable)) return -1;
    return item->data(kIndexRole).toInt();
}

void RestoreDialog::follow() {
    // Restore is enabled only while a restorable set is current. The detail label repeats the
    // whole current label, and its accessible name repeats it too, so screen readers read the
    // reason.
    restore_->setEnabled(chosen() >= 0);
    const QListWidgetItem* item = list_->currentItem();
    detail_->setText(item ? item->text() : QString());
    detail_->setAccessibleName(detail_->text());
}
