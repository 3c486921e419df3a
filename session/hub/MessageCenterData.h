#pragma once
// The message centre, held by the session hub. Its messages and save form join this record as the
// message-centre work lands.
class MessageCenterData {};
