<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ProtocolLauncher</name>
    <message>
        <source>Change Protocols</source>
        <translation>Protokolle ändern</translation>
    </message>
    <message>
        <source>The protocol utility cannot be started: the folder of this program, where the utility is installed, is not known.</source>
        <translation>Das Protokollprogramm kann nicht gestartet werden: Der Ordner dieses Programms, in dem das Protokollprogramm installiert ist, ist nicht bekannt.</translation>
    </message>
    <message>
        <source>The protocol utility cannot be started: there is no private temporary folder to copy it to.</source>
        <translation>Das Protokollprogramm kann nicht gestartet werden: Es gibt keinen privaten temporären Ordner, in den es kopiert werden kann.</translation>
    </message>
    <message>
        <source>The protocol utility needs administrator rights, but pkexec, which asks for them, is not installed. Install pkexec and try again.</source>
        <translation>Das Protokollprogramm benötigt Administratorrechte, aber pkexec, das nach ihnen fragt, ist nicht installiert. Installieren Sie pkexec und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The protocol utility cannot be started: it is not installed.

It was looked for as %1.</source>
        <translation>Das Protokollprogramm kann nicht gestartet werden: Es ist nicht installiert.

Es wurde als %1 gesucht.</translation>
    </message>
    <message>
        <source>The protocol utility could not be started (error %1).</source>
        <translation>Das Protokollprogramm konnte nicht gestartet werden (Fehler %1).</translation>
    </message>
    <message>
        <source>The protocol utility was not started: the authentication was cancelled.</source>
        <translation>Das Protokollprogramm wurde nicht gestartet: Die Legitimierung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The protocol utility was not started: the authentication failed, or you are not allowed to change the protocols of the ports.</source>
        <translation>Das Protokollprogramm wurde nicht gestartet: Die Legitimierung ist fehlgeschlagen, oder Sie dürfen die Protokolle der Anschlüsse nicht ändern.</translation>
    </message>
    <message>
        <source>The protocol utility ended with an error (exit status %1).</source>
        <translation>Das Protokollprogramm wurde mit einem Fehler beendet (Exit-Status %1).</translation>
    </message>
    <message>
        <source>The protocol utility was not started: %1 may not be run, or users other than you and root could change it or a folder on its path.</source>
        <translation>Das Protokollprogramm wurde nicht gestartet: %1 darf nicht ausgeführt werden, oder andere Benutzer als Sie und root könnten es oder einen Ordner auf dem Weg dorthin ändern.</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDipSwitch</name>
    <message>
        <source>Switches: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 switches: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Termination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>between 8 am and 5 pm Pacific Time at (541) 555-0142</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A transmission line should be terminated at the receiving end in its characteristic impedance. These dip switches apply termination loads to their respective ports. For RS-422 operation, this is specifically on the receive side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TERM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Enable Termination </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Port A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Port B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Port C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Port D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most cards in this series can change between multiple protocols, on a per-port basis. With a card plugged in, click Change Protocols to change the protocols for its ports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Protocols</source>
        <translation type="unfinished">Protokolle ändern</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMemoWindow</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>%1 Cards installed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>The driver library reports %1 %2 cards, more than a computer holds (%3): no card is listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Card Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Series Settings Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;%2&quot; under the File menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
