#include "SwatchExchange.h"

#include "colour/LabConversion.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

namespace {

constexpr quint16 ColourBlock = 0x0001;
constexpr quint16 GroupStart = 0xC001;
constexpr quint16 GroupEnd = 0xC002;
constexpr quint16 NormalColour = 2;
constexpr qsizetype HeaderSize = 12;

void appendU16(QByteArray &out, quint16 value)
{
    const char bytes[2] = {char(value >> 8), char(value)};
    out.append(bytes, 2);
}

void appendU32(QByteArray &out, quint32 value)
{
    appendU16(out, quint16(value >> 16));
    appendU16(out, quint16(value));
}

void appendFloat(QByteArray &out, float value)
{
    appendU32(out, std::bit_cast<quint32>(value));
}

QByteArray colourBlock(const PaletteEntry &entry)
{
    // The name's length field counts the closing zero in 16 bits.
    const QString name = entry.name.left(0xFFFE);
    QByteArray body;
    appendU16(body, quint16(name.size() + 1));
    for (QChar c : name)
        appendU16(body, c.unicode());
    appendU16(body, 0);
    body += "RGB ";
    for (int channel : {GetRValue(entry.colour), GetGValue(entry.colour), GetBValue(entry.colour)})
        appendFloat(body, float(channel) / 255.0f);
    appendU16(body, NormalColour);

    QByteArray block;
    appendU16(block, ColourBlock);
    appendU32(block, quint32(body.size()));
    return block + body;
}

// A model's four bytes as text, whatever they are.
QString printable(const QByteArray &bytes)
{
    QString text;
    for (char c : bytes)
        text += c >= 0x20 && c < 0x7F ? QChar(c) : QChar(u'?');
    return text;
}

// Reads the file's bytes in order; each read that would pass the end says so.
class Reader
{
public:
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) {}

    qsizetype position() const { return m_position; }
    qsizetype left() const { return m_bytes.size() - m_position; }
    bool atEnd() const { return left() == 0; }
    void skip(qsizetype count) { m_position += count; }
    quint16 u16() { return qFromBigEndian<quint16>(take(2)); }
    quint32 u32() { return qFromBigEndian<quint32>(take(4)); }
    float f32() { return std::bit_cast<float>(u32()); }
    QByteArray bytes(qsizetype count) { return QByteArray(take(count), count); }

private:
    const char *take(qsizetype count)
    {
        Q_ASSERT(count <= left());
        const char *at = m_bytes.constData() + m_position;
        m_position += count;
        return at;
    }

    const QByteArray &m_bytes;
    qsizetype m_position = 0;
};

// One colour block's body, which the caller has checked lies wholly in the file.
class ColourReader
{
public:
    ColourReader(Reader &reader, qsizetype end, PaletteRead &read,
                 std::optional<LabConversion> &lab)
        : m_reader(reader), m_end(end), m_read(read), m_lab(lab)
    {
    }

    std::optional<PaletteRead> run()
    {
        if (room() < 2)
            return short_();
        const qsizetype nameUnits = m_reader.u16();
        if (room() < nameUnits * 2)
            return short_();
        m_reader.skip(nameUnits * 2);
        if (room() < 4)
            return short_();
        const qsizetype modelAt = m_reader.position();
        const QByteArray model = m_reader.bytes(4);
        const int channels = model == "RGB " || model == "LAB " ? 3
                             : model == "Gray"                  ? 1
                             : model == "CMYK"                  ? 4
                                                                : 0;
        if (channels == 0)
            return ByteFault(modelAt, QCoreApplication::translate("SwatchExchange",
                                                                  "unknown colour model \"%1\"")
                                          .arg(printable(model)));
        if (room() < channels * 4 + 2)
            return short_();
        const qsizetype valuesAt = m_reader.position();
        float value[4] = {};
        for (int k = 0; k < channels; ++k)
            value[k] = m_reader.f32();
        for (int k = 0; k < channels; ++k) {
            if (!std::isfinite(value[k]))
                return ByteFault(valuesAt + 4 * k,
                                 QCoreApplication::translate("SwatchExchange",
                                                             "a colour channel is not a number"));
        }
        if (model == "CMYK")
            ++m_read.skipped;
        else if (model == "LAB ")
            m_read.colours.append(lab().convert(value[0] * 100.0, value[1], value[2]).srgb);
        else if (model == "Gray")
            m_read.colours.append(RGB(eight(value[0]), eight(value[0]), eight(value[0])));
        else
            m_read.colours.append(RGB(eight(value[0]), eight(value[1]), eight(value[2])));
        return std::nullopt;
    }

private:
    qsizetype room() const { return m_end - m_reader.position(); }
    // Made with the first Lab colour: most files have none.
    const LabConversion &lab()
    {
        if (!m_lab)
            m_lab.emplace();
        return *m_lab;
    }
    static int eight(float channel)
    {
        return int(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    }
    PaletteRead short_() const
    {
        return ByteFault(
            m_reader.position(),
            QCoreApplication::translate("SwatchExchange", "a colour block ends before its colour"));
    }

    Reader &m_reader;
    qsizetype m_end;
    PaletteRead &m_read;
    std::optional<LabConversion> &m_lab;
};

} // namespace

QByteArray EncodeSwatchExchange(const QVector<PaletteEntry> &entries)
{
    QByteArray out("ASEF");
    appendU16(out, 1);
    appendU16(out, 0);
    appendU32(out, quint32(entries.size()));
    for (const PaletteEntry &entry : entries)
        out += colourBlock(entry);
    return out;
}

PaletteRead DecodeSwatchExchange(const QByteArray &bytes)
{
    if (bytes.size() < HeaderSize || !bytes.startsWith("ASEF"))
        return ByteFault(
            0, QCoreApplication::translate(
                   "SwatchExchange", "an Adobe swatch file begins with \"ASEF\" and its version"));
    Reader reader(bytes);
    reader.skip(4);
    const quint16 major = reader.u16();
    reader.skip(2);
    if (major != 1)
        return ByteFault(4, QCoreApplication::translate("SwatchExchange",
                                                        "version %1 is not one this program reads")
                                .arg(major));
    const quint32 announced = reader.u32();

    PaletteRead read;
    std::optional<LabConversion> lab;
    quint32 blocks = 0;
    while (!reader.atEnd()) {
        const qsizetype blockAt = reader.position();
        if (reader.left() < 6)
            return ByteFault(blockAt, QCoreApplication::translate(
                                          "SwatchExchange", "the file ends inside a block's head"));
        const quint16 type = reader.u16();
        const quint32 length = reader.u32();
        if (type != ColourBlock && type != GroupStart && type != GroupEnd)
            return ByteFault(
                blockAt, QCoreApplication::translate("SwatchExchange", "unknown block type 0x%1")
                             .arg(type, 4, 16, QLatin1Char('0')));
        if (qsizetype(length) > reader.left())
            return ByteFault(blockAt,
                             QCoreApplication::translate(
                                 "SwatchExchange", "the block is %1 bytes long, but only %2 follow")
                                 .arg(length)
                                 .arg(reader.left()));
        const qsizetype end = reader.position() + qsizetype(length);
        if (type == ColourBlock) {
            if (auto fault = ColourReader(reader, end, read, lab).run())
                return *fault;
        }
        // What a block holds beyond what is read here is skipped, as its length says.
        reader.skip(end - reader.position());
        ++blocks;
    }
    if (blocks < announced)
        return ByteFault(
            bytes.size(),
            QCoreApplication::translate("SwatchExchange", "the file ends after %1 of its %2 blocks")
                .arg(blocks)
                .arg(announced));
    return read;
}
