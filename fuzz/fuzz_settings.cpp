#include "FuzzCheck.h"
#include "core/IniSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

struct Entry
{
    const char16_t *section;
    const char16_t *key;
};
// The entries the program reads, plus one that no file holds.
constexpr Entry entries[] = {
    {u"Options", u"Hotkey"}, {u"Options", u"Method"}, {u"Options", u"ComboxIndex"},
    {u"Form", u"Left"},      {u"Form", u"Top"},       {u"Fuzz", u"Missing"},
};

QString str(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));

    // Any text reads as a number or as nothing, and a number reads back as itself.
    const QString asText = QString::fromUtf8(content);
    (void)IniSettings::parseInteger(asText);
    if (size >= 4) {
        qint32 number = 0;
        std::memcpy(&number, data, sizeof number);
        FUZZ_CHECK(IniSettings::parseInteger(QString::number(number)) == number);
        FUZZ_CHECK(IniSettings::parseInteger(u'$' + QString::number(quint32(number), 16)) ==
                   number);
        FUZZ_CHECK(IniSettings::parseInteger(u"-$" + QString::number(quint32(number), 16)) ==
                   qint32(0u - quint32(number)));
    }

    for (const Entry &written : entries) {
        const QString section = str(written.section), key = str(written.key);
        if (const auto value = IniSettings::lookup(content, section, key)) {
            FUZZ_CHECK(value->size() <= 2047);
            (void)IniSettings::parseInteger(*value);
        }

        // Writing one entry makes it read back and leaves every other entry as it was.
        const QString value = QStringLiteral("Alt+C 1");
        const QByteArray after = IniSettings::withValue(content, section, key, value);
        FUZZ_CHECK(IniSettings::lookup(after, section, key) == value);
        for (const Entry &other : entries) {
            if (&other == &written)
                continue;
            FUZZ_CHECK(IniSettings::lookup(after, str(other.section), str(other.key)) ==
                       IniSettings::lookup(content, str(other.section), str(other.key)));
        }
        // Writing it again changes nothing more.
        FUZZ_CHECK(IniSettings::withValue(after, section, key, value) == after);
    }
    return 0;
}
