#pragma once

#include <QString>

// The version text the program was built with ("1.4.6.133"), or empty text for a
// build that carries none.
QString FileVersionText();

// Where the notice page, the product page and the support mail point; fixed at build time.
QString NoticeHost();
QString SupportMail();
