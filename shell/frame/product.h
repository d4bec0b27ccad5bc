#pragma once

#include <QDate>
#include <QString>

#include "common/engine_contract.h"

namespace orvex::shell::product {

// Who the desktop program says it is: in its caption, its about box, its
// per-user settings and the update check.
inline const QString kName = QStringLiteral("ORVEX");
inline const QString kApplicationTitle = QStringLiteral("Orvex 2014");
inline const QString kVersion = QString::fromLatin1(orvex::kProgramVersion);
inline const QDate kReleaseDate(2014, 9, 19);
inline const QString kDescription = QStringLiteral(
    "A program for analyzing the axial capacity and short-term settlement of driven piles under axial loading.");

// The per-user settings: organisation, application and the group of this
// version.
inline const QString kSettingsOrganization = QStringLiteral("Quendo");
inline const QString kSettingsApplication = QStringLiteral("ORVEX");
inline const QString kSettingsGroup = kVersion;

// The product code the update check sends.
inline const QString kUpdateProductCode = QStringLiteral("ORVEXO");

}  // namespace orvex::shell::product
