#pragma once

#include <QString>

// The version text the program was built with ("1.4.6.133"), or empty text for a
// build that carries none.
QString FileVersionText();

// The program's title, "Kevra屏幕取色精灵": message boxes carry it. It is not set as Qt's
// application display name, which Qt would append to every window title.
QString ApplicationTitle();

// Where the notice page, the product page and the support mail point; fixed at build time.
QString NoticeHost();
QString SupportMail();

// The reverse-DNS ID of the desktop entry and the AppStream component, by which the desktop
// knows the program ("io.github.colvane.colvane").
QString ApplicationId();
