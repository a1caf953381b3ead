// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/files/console_script.h"
#include "core/settings/settings.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <optional>
#include <span>
#include <vector>

// The line the program writes for one setting.
struct SettingLine {
    QByteArray key;                // the console key ("drawradar" stands for the radar's two commands)
    QString value;                 // the window's value (the radar's: the command it writes)
    bool written = true;           // false: the window's value writes no line
    std::vector<Setting> settings; // the settings it shows (see Settings::changed)
};

// Why a value typed on the command line is refused.
enum class TypedProblem {
    None,
    OutOfRange,
    NotWhole,    // a number takes a whole number
    NotTenths,   // a number in tenths ("0.5")
    NotFraction, // a fraction of one in hundredths ("0.6"), or a whole percentage above 1
    TooLong,     // a text longer than its box takes
    HoldsQuote,  // a server name cannot hold a double quote
};

// How a setting's value is spelled: written into a console script and read back from one, checked
// against what its control can show, typed on the command line and printed there. One codec for each
// Form (the plain one by the setting's Kind); valueForm() finds a row's.
class ValueForm {
  public:
    virtual ~ValueForm() = default;

    // The console scripts. The lines the setting's row lays out, in order.
    virtual void write(const SchemaRow& r, const Settings& s, std::vector<SettingLine>& out) const;
    // Runs one command of a script with one of the row's keys: `value` is its first argument, lower
    // case. A value the control cannot show gives it the nearest one it can.
    virtual void read(const SchemaRow& r, const console::Command& c, const QString& value, Settings& s) const;
    // Whether the control shows `value` (a command's first argument, lower case) as the game takes it.
    virtual bool showsExactly(const SchemaRow& r, const QString& value) const;
    // The keys of the game's other commands for the same setting, which the reader takes too.
    virtual std::span<const char* const> otherKeys() const { return {}; }

    // The command line: the kind --json names, the value as --get prints it, the allowed values as
    // --list prints them, --json's "min" and "max" (null for none) and the default as --get would
    // print it (nothing when "Default settings" leaves the setting alone).
    virtual QString kindName() const = 0;
    virtual QString print(const SchemaRow& r, const Settings& s) const = 0;
    virtual QString range(const SchemaRow& r) const = 0;
    virtual QJsonValue bound(const SchemaRow& r, bool max) const;
    virtual std::optional<QString> printDefault(const SchemaRow& r) const = 0;
    // Sets the value typed for --set (or a default as printDefault gives it); on a problem nothing
    // changes.
    virtual TypedProblem parse(const SchemaRow& r, const QString& typed, Settings& s) const = 0;
};

const ValueForm& valueForm(const SchemaRow& r);

// The number a word begins with, read as the runtime's number conversion reads text: leading blanks
// skipped, optional sign, digits, optional "." and digits, optional exponent; 0 when there is none.
double numberOfWord(const QString& word);
// Rounds to the nearest whole number, halves to the even neighbour; nothing when the result does not
// fit a 16-bit signed integer (or the number is not finite).
std::optional<int> roundToInt16(double value);
// True when the word begins with a number (after blanks, a sign and a point).
bool beginsWithNumber(const QString& word);

// The server name as the hostname line carries it: in double quotes unless it is one word of letters,
// digits and signs the console takes as they are.
QString serverNameValue(const QString& name);
// The same as bytes: UTF-8 where `before` (the line's arguments the file held) was UTF-8 or the name
// needs it, else Windows-1252.
QByteArray serverNameBytes(const QString& name, const QByteArray& before);
// Ghost frequency slider value (tenths) as the file writes it: shortest decimal form, "." always.
QString ghostFrequencyText(int sliderValue);
// The map vote ratio slider's percentage as the fraction the game reads: "0.6" for 60.
QString mapVoteRatioText(int percent);
// "1", "2" or "3" for the net graph position box's text; any other text gives "1".
QString netGraphPosValue(const QString& boxText);
