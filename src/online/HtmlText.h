#pragma once

#include <QByteArray>
#include <QString>

// A downloaded page turned into the text a browser shows for it.
namespace HtmlText {

// The page's encoding as a browser picks it: byte order mark, then the charset of the
// Content-Type header, then a <meta> declaration near the top, else UTF-8. An encoding
// this Qt cannot decode falls back to UTF-8.
QString decodePage(const QByteArray &body, const QByteArray &contentType = {});

// The body's rendered text: tags dropped, whitespace collapsed as HTML does, line breaks
// at <br>, paragraphs and other blocks, character references decoded. Lines end in '\n'.
QString renderedText(const QString &html);

// The text of a page as served: a text/plain page is shown as it is, anything else is
// rendered as HTML.
QString pageText(const QByteArray &body, const QByteArray &contentType = {});

// The charset parameter of a Content-Type value ("text/html; charset=gbk" gives "gbk").
QByteArray charsetParameter(const QByteArray &contentType);

} // namespace HtmlText
