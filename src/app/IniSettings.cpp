/*
 * Takes the settings file's path by value and moves it in.
 */
#include "IniSettings.h"

IniSettings::IniSettings(QString filePath) : m_filePath(std::move(filePath)) {}
