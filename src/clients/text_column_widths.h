// The widths in bytes of the text columns that the client-file windows write: editors are held
// to them (core/ui/column_text_limit.h), since a column counts bytes of UTF-8, not characters.
#pragma once

namespace qarn::clients {

// ClientInfo's and PersonInfo's names, address, phones, e-mail, salutation and the like.
inline constexpr int kClientTextBytes = 200;
inline constexpr int kMiddleInitialBytes = 50; // PersonInfo.Middle_Initial
inline constexpr int kEmployerNameBytes = 50;  // EmployerInfo.Employer_Name
// EmployerInfo's City, ContactName and PensionPlanPrompt; ContactPhone; State, ZipCode and
// ContactPhoneExt.
inline constexpr int kEmployerTextBytes = 50;
inline constexpr int kEmployerPhoneBytes = 20;
inline constexpr int kEmployerCodeBytes = 10;
inline constexpr int kGroupNameBytes = 50; // GroupInfo.Group_Name
inline constexpr int kAgentNameBytes = 50; // AgentInfo.First_Name and Last_Name
inline constexpr int kLoginNameBytes = 20; // AgentInfo.LoginName
// The words of the word lists (ContactTypes, KeywordTypes, NoteTypes, StatusTypes).
inline constexpr int kWordBytes = 50;

} // namespace qarn::clients
