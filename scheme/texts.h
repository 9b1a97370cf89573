// The program's own texts, as the Windows-1251 bytes the platform is given.
#ifndef TIMBRAL_SCHEME_TEXTS_H_
#define TIMBRAL_SCHEME_TEXTS_H_

#include "platform/cp1251.h"

namespace texts {

inline constexpr auto kHelpCaption = Cp1251(u8"Тимбрал 2.0");
inline constexpr auto kAppTitle = Cp1251(u8"Тимбрал");
inline constexpr auto kSaveFilter = Cp1251(u8"Файлы тимбрала(*.spz) |*.spz|");
inline constexpr auto kSaveTitle = Cp1251(u8"Сохранить файл Тимбрала");
inline constexpr auto kLegacyPath = Cp1251(u8"C:\\WINDOWS\\system\\П-з");
inline constexpr char kWavExtension[] = "wav";
inline constexpr char kSpzExtension[] = "spz";
inline constexpr char kHelpResource[] = "Str1";

}  // namespace texts

#endif  // TIMBRAL_SCHEME_TEXTS_H_
