#pragma once
// The binding to the card maker's driver library, loaded when first asked for and never linked.
// Each entry point has a slot named after it; a slot stays empty while its name was not found,
// so a caller tests the slot it needs before calling it.

#include <cstdint>

// The number of installed cards; 0 or less means none.
using TGetNumCards = std::int32_t (*)();
// The entry points this program binds but never calls. Their arguments and results are the
// driver's own: a caller converts the slot to the entry point's real type before calling it.
using TDriverEntryPoint = void (*)();

// All 33 entry points were found by the last binding attempt.
extern bool DriverLibraryBound;

extern TGetNumCards GetNumCards;
extern TDriverEntryPoint QueryCardInfo;
extern TDriverEntryPoint QueryBARBase;
extern TDriverEntryPoint WaitForIRQ;
extern TDriverEntryPoint COSWaitForIRQ;
extern TDriverEntryPoint WDGHandleIRQ;
extern TDriverEntryPoint AbortRequest;
extern TDriverEntryPoint CloseCard;
extern TDriverEntryPoint WDGInit;
extern TDriverEntryPoint WDGSetTimeout;
extern TDriverEntryPoint WDGSetResetDuration;
extern TDriverEntryPoint WDGPet;
extern TDriverEntryPoint WDGReadTemp;
extern TDriverEntryPoint WDGReadStatus;
extern TDriverEntryPoint WDGStart;
extern TDriverEntryPoint WDGStop;
extern TDriverEntryPoint EmergencyReboot;
extern TDriverEntryPoint InPortB;
extern TDriverEntryPoint OutPortB;
extern TDriverEntryPoint InPort;
extern TDriverEntryPoint OutPort;
extern TDriverEntryPoint InPortL;
extern TDriverEntryPoint OutPortL;
extern TDriverEntryPoint InPortDWord;
extern TDriverEntryPoint OutPortDWord;
extern TDriverEntryPoint RelInPortB;
extern TDriverEntryPoint RelOutPortB;
extern TDriverEntryPoint RelInPort;
extern TDriverEntryPoint RelOutPort;
extern TDriverEntryPoint RelInPortL;
extern TDriverEntryPoint RelOutPortL;
extern TDriverEntryPoint RelInPortDWord;
extern TDriverEntryPoint RelOutPortDWord;

// Loads the driver library through the standard library search and looks up every entry point
// by name. Does nothing once bound; a missing library leaves the flag and the slots as they were,
// and a library lacking some names leaves their slots empty and the binding incomplete, to be
// tried again by the next call.
void BindDriverLibrary();
