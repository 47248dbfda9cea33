<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumet-S4 Setup</source>
        <translation>Über Lumet-S4 Setup</translation>
    </message>
    <message>
        <source>Technical support:</source>
        <translation>Technischer Support:</translation>
    </message>
</context>
<context>
    <name>ProgramFacts</name>
    <message>
        <source>No licence has been granted for this program yet: all rights are reserved.</source>
        <translation>Für dieses Programm wurde noch keine Lizenz erteilt: Alle Rechte vorbehalten.</translation>
    </message>
</context>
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
        <source>The protocol utility was not started: %1 may not be run, or users other than you and root could change it or a folder on its path.</source>
        <translation>Das Protokollprogramm wurde nicht gestartet: %1 darf nicht ausgeführt werden, oder andere Benutzer als Sie und root könnten es oder einen Ordner auf dem Weg dorthin ändern.</translation>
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
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>&amp;Kalibrierung</translation>
    </message>
</context>
<context>
    <name>TDemoForm</name>
    <message>
        <source>Calibration demo</source>
        <translation>Kalibrierungsdemo</translation>
    </message>
    <message>
        <source>on weekdays during office hours</source>
        <translation>werktags zu den Geschäftszeiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Simulated readings; press Start to calibrate.</source>
        <translation>Simulierte Messwerte; klicken Sie zum Kalibrieren auf „Starten“.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Every channel fails</source>
        <translation>Alle Kanäle fallen aus</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Lumet-S4 card %1 at I/O base %2</source>
        <translation>Lumet-S4-Karte %1 an E/A-Basisadresse %2</translation>
    </message>
    <message>
        <source>Calibration pass %1</source>
        <translation>Kalibrierungsdurchlauf %1</translation>
    </message>
    <message>
        <source>no reading</source>
        <translation>kein Messwert</translation>
    </message>
</context>
<context>
    <name>TDipSwitch</name>
    <message>
        <source>Switches: %1</source>
        <translation>Schalter: %1</translation>
    </message>
    <message>
        <source>%1 switches: %2</source>
        <translation>Schalter für %1: %2</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 ein</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 aus</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>Anleitung zum Einstellungsprogramm</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>So verwenden Sie dieses Programm</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>&amp;Termination</source>
        <translation>&amp;Terminierung</translation>
    </message>
    <message>
        <source>&amp;Protocol</source>
        <translation>&amp;Protokoll</translation>
    </message>
    <message>
        <source>between 8 am and 5 pm Pacific Time at (541) 555-0142</source>
        <translation>zwischen 8 und 17 Uhr pazifischer Zeit unter (541) 555-0142</translation>
    </message>
    <message>
        <source>A transmission line should be terminated at the receiving end in its characteristic impedance. These dip switches apply termination loads to their respective ports. For RS-422 operation, this is specifically on the receive side.</source>
        <translation>Eine Übertragungsleitung sollte am empfangenden Ende mit ihrem Wellenwiderstand abgeschlossen werden. Diese DIP-Schalter schalten an den jeweiligen Ports Abschlusswiderstände zu. Bei RS-422-Betrieb betrifft dies ausdrücklich die Empfangsseite.</translation>
    </message>
    <message>
        <source>TERM</source>
        <translation>TERM</translation>
    </message>
    <message>
        <source> Enable Termination </source>
        <translation> Terminierung einschalten </translation>
    </message>
    <message>
        <source>On Port A</source>
        <translation>An Port A</translation>
    </message>
    <message>
        <source>On Port B</source>
        <translation>An Port B</translation>
    </message>
    <message>
        <source>On Port C</source>
        <translation>An Port C</translation>
    </message>
    <message>
        <source>On Port D</source>
        <translation>An Port D</translation>
    </message>
    <message>
        <source>Most cards in this series can change between multiple protocols, on a per-port basis. With a card plugged in, click Change Protocols to change the protocols for its ports.</source>
        <translation>Die meisten Karten dieser Serie können für jeden Port einzeln zwischen mehreren Protokollen umschalten. Klicken Sie bei eingesteckter Karte auf „Protokolle ändern“, um die Protokolle ihrer Ports zu ändern.</translation>
    </message>
    <message>
        <source>Change Protocols</source>
        <translation>Protokolle ändern</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;So verwenden Sie dieses Programm</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Technischer Support</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>TMemoWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>%1 Cards installed</source>
        <translation>Installierte %1-Karten</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>The driver library reports %1 %2 cards, more than a computer holds (%3): no card is listed.</source>
        <translation>Die Treiberbibliothek meldet %1 %2-Karten, mehr als ein Computer aufnehmen kann (%3): Es wird keine Karte aufgeführt.</translation>
    </message>
    <message>
        <source>No Card Found</source>
        <translation>Keine Karte gefunden</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <translation>Installierte %1-Karten anzeigen</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Nicht genügend Timer verfügbar</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>Fehler: Die Kalibrierung hat begonnen, aber OnGetCalibString ist nicht zugewiesen.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString nicht zugewiesen</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Totalausfall des A/D-Wandlers. Die Karte ist möglicherweise nicht eingebaut oder unter einer anderen Basisadresse installiert.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>Totalausfall des A/D-Wandlers</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>%1 Series Settings Program</source>
        <translation>Einstellungsprogramm für die %1-Serie</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>Einstellungsprogramm für %1</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <translation>Keine Karte der %1-Serie gefunden</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>Keine %1-Karte gefunden</translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <translation>Einstellungsprogramm für die %1 %2-Serie</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <translation>Einstellungsprogramm für %1 %2</translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Dieses Programm hilft Ihnen, die Jumper und Einstellungen dieses Produkts zu konfigurieren. Halten Sie das Produkt bereit, wenn Sie dieses Programm zum ersten Mal verwenden.</translation>
    </message>
    <message>
        <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
        <translation>{\cf1\fs24\b Gelbe Kreise} erklären, wie Jumper und Schalter eingestellt werden.</translation>
    </message>
    <message>
        <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
        <translation>{\cf2\fs24\b Blaue Kreise} dienen nur der Information. Sie beschreiben Standard- und Zusatzfunktionen der Produktfamilie.</translation>
    </message>
    <message>
        <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
        <translation>{\cf3\fs24\b Rote Kreise} betreffen die Kalibrierung und Einstellungen, für die das Gerät selbst angesteuert werden muss. Starten Sie dieses Einstellungsprogramm erneut, sobald die Karte eingebaut ist. Gehen Sie die {\cf1 Einstellungskreise} (mit denselben Einstellungen) noch einmal durch, um dieses Programm zu konfigurieren, und führen Sie dann die {\cf3 Kalibrierungskreise} aus.</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation>Bewegen Sie die Maus über die Kreise, um Fenster zur {\cf1 Einrichtung}, zu {\cf2 Funktionen} und zur {\cf3 Kalibrierung} zu sehen. Klicken Sie auf einen Kreis, damit sein Fenster geöffnet bleibt. Sie können beliebig viele dieser Fenster gleichzeitig geöffnet haben.</translation>
    </message>
    <message>
        <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <translation>{\fs32\b Hinweis:} Stellen Sie die Jumper für jede Optionsgruppe ein \emdash  die Konfigurationsoptionen sind für jeden Port gleich; dieses Programm zeigt die Einrichtung nur einmal, Sie müssen sie aber für jede Optionsgruppe Ihres Geräts vornehmen.</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;%2&quot; under the File menu.</source>
        <translation>Eine Liste der installierten %1-Karten erhalten Sie im Menü „Datei“ mit „%2“.</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>Es gibt mehrere Wege zu technischer Unterstützung. Der erste und schnellste ist ein Blick in die betreffenden Abschnitte des Handbuchs. Manche Fragen erfordern jedoch persönliche Hilfe, und %1 steht Ihnen dafür gern zur Verfügung. Sie erreichen uns %2 bei allen Fragen zu unseren Produkten.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation>Damit wir Ihnen so gut und schnell wie möglich helfen können, bitten wir Sie, bei Ihrem Anruf an Ihrem Computer zu sitzen und das Produkthandbuch von %1 sowie die Software-Master-CD bereitzuhalten.</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
</context>
</TS>
