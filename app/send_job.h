// One send of the open document: the message built from its template, the
// sender program started beside the program and served over the sender
// link from inside the progress dialog "Aanvraag verzenden", and the dump
// copy of the message when Control, Alt and Shift are held.
#pragma once

#include <string>

#include "gui/sender_link_server.h"

// The server the sends listen with; the program registers the toolkit's.
// Answers the previous factory.
SenderLinkServerFactory SetSenderLinkServerFactory(SenderLinkServerFactory factory);

// One transmission of the open document (the program registers it with
// SetMessageTransmitter): true when the sender program ended with status
// "0". A message that cannot be built queues message 3516 and starts no
// sender; a link that cannot be made or a sender that cannot be started
// shows message 3515 with the link's status code in the dialog.
bool TransmitElectronicMessage();

// Removes the link folders of this user that a program ended without
// removing (killed during a send) and that no running program holds.
void RemoveLeftLinkFolders();
