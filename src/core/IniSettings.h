#pragma once

#include "SettingsKeys.h"

#include <QByteArray>
#include <QString>
#include <optional>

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

    QString errorString() const { return m_error; }

    // The text codec, without file access.
    static std::optional<QString> lookup(const QByteArray &content, const QString &section,
                                         const QString &key);
    static QByteArray withValue(const QByteArray &content, const QString &section,
                                const QString &key, const QString &value);
    // Integer syntax of the profile service: optional sign, decimal, or hexadecimal after
    // "$", "0x" or "0X".
    static std::optional<int> parseInteger(const QString &text);

private:
    QByteArray readFile() const;

    QString m_filePath;
    QString m_error;
};
