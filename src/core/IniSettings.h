#pragma once

#include "SettingsKeys.h"
#include "SettingsLock.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

// The settings file in the initialization-file format: sections in brackets, key=value
// lines. Every call goes straight to the file, as the profile service it stands in for
// did; there is no copy in memory. Writes are atomic (a file beside it, then a rename).
class IniSettings
{
public:
    explicit IniSettings(QString filePath);

    // Colvane.ini in the user's XDG configuration directory.
    static QString defaultFilePath();

    QString filePath() const { return m_filePath; }

    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;
    // The stored text (at most 2047 characters), or the default when the key is missing.
    QString ReadString(const QString &section, const QString &key,
                       const QString &defaultValue) const;

    // Each returns false when the file could not be written; errorString() then holds
    // "Unable to write to <file>".
    bool WriteInteger(const QString &section, const QString &key, int value);
    bool WriteBool(const QString &section, const QString &key, bool value);
    bool WriteString(const QString &section, const QString &key, const QString &value);

    // The same, for a key of the table with its default.
    int ReadInteger(const SettingsKeys::IntKey &key) const
    {
        return ReadInteger(key.sectionName(), key.keyName(), key.defaultValue);
    }
    bool ReadBool(const SettingsKeys::BoolKey &key) const
    {
        return ReadBool(key.sectionName(), key.keyName(), key.defaultValue);
    }
    QString ReadString(const SettingsKeys::StringKey &key) const
    {
        return ReadString(key.sectionName(), key.keyName(), key.defaultText());
    }
    bool WriteInteger(const SettingsKeys::IntKey &key, int value)
    {
        return WriteInteger(key.sectionName(), key.keyName(), value);
    }
    bool WriteBool(const SettingsKeys::BoolKey &key, bool value)
    {
        return WriteBool(key.sectionName(), key.keyName(), value);
    }
    bool WriteString(const SettingsKeys::StringKey &key, const QString &value)
    {
        return WriteString(key.sectionName(), key.keyName(), value);
    }

    // A section that holds a list: its key lines in file order, read and replaced at once.
    using Entries = QList<std::pair<QString, QString>>;
    Entries ReadSection(const QString &section) const;
    // The section's lines become these key lines, values written as given; no entries drop
    // the section. False as the other writes.
    bool WriteSection(const QString &section, const Entries &entries);

    QString errorString() const { return m_error; }
    // Why the last read found no settings in a file that is there (a named pipe, a device,
    // a folder, a file too large or unreadable): the defaults were read instead and the file
    // is left alone. Empty when the file was read, or is not there.
    QString readFault() const { return m_readFault; }

    // The text codec, without file access.
    static std::optional<QString> lookup(const QByteArray &content, const QString &section,
                                         const QString &key);
    static QByteArray withValue(const QByteArray &content, const QString &section,
                                const QString &key, const QString &value);
    // The key lines of the first section of that name, values as lookup reads them.
    static Entries sectionEntries(const QByteArray &content, const QString &section);
    static QByteArray withSection(const QByteArray &content, const QString &section,
                                  const Entries &entries);
    // Integer syntax of the profile service: optional sign, decimal, or hexadecimal after
    // "$", "0x" or "0X".
    static std::optional<int> parseInteger(const QString &text);

private:
    // What the file holds: empty when there is none, nothing when it is there but cannot be
    // read or is no plain file, which a write must then leave alone rather than replace.
    std::optional<QByteArray> existingContent() const;
    QByteArray readFile() const;
    // Reads, changes and replaces the file whole, under the lock.
    bool rewrite(const std::function<QByteArray(const QByteArray &)> &change);

    QString m_filePath;
    SettingsLock m_lock;
    QString m_error;
    mutable QString m_readFault;
    mutable QString m_refusal; // what the file is, when that is why it is not read
};
