<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumet-S4 Setup</source>
        <translation>À propos de Lumet-S4 Setup</translation>
    </message>
    <message>
        <source>Technical support:</source>
        <translation>Assistance technique :</translation>
    </message>
</context>
<context>
    <name>ProgramFacts</name>
    <message>
        <source>No licence has been granted for this program yet: all rights are reserved.</source>
        <translation>Aucune licence n’a encore été accordée pour ce programme : tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>ProtocolLauncher</name>
    <message>
        <source>Change Protocols</source>
        <translation>Changer les protocoles</translation>
    </message>
    <message>
        <source>The protocol utility cannot be started: the folder of this program, where the utility is installed, is not known.</source>
        <translation>L’utilitaire de protocoles ne peut pas être lancé : le dossier de ce programme, où l’utilitaire est installé, est inconnu.</translation>
    </message>
    <message>
        <source>The protocol utility cannot be started: there is no private temporary folder to copy it to.</source>
        <translation>L’utilitaire de protocoles ne peut pas être lancé : il n’y a aucun dossier temporaire privé où le copier.</translation>
    </message>
    <message>
        <source>The protocol utility needs administrator rights, but pkexec, which asks for them, is not installed. Install pkexec and try again.</source>
        <translation>L’utilitaire de protocoles a besoin des droits d’administrateur, mais pkexec, qui les demande, n’est pas installé. Installez pkexec et réessayez.</translation>
    </message>
    <message>
        <source>The protocol utility cannot be started: it is not installed.

It was looked for as %1.</source>
        <translation>L’utilitaire de protocoles ne peut pas être lancé : il n’est pas installé.

Il a été cherché sous %1.</translation>
    </message>
    <message>
        <source>The protocol utility was not started: %1 may not be run, or users other than you and root could change it or a folder on its path.</source>
        <translation>L’utilitaire de protocoles n’a pas été lancé : %1 ne peut pas être exécuté, ou des utilisateurs autres que vous et root pourraient le modifier, ou modifier un dossier de son chemin.</translation>
    </message>
    <message>
        <source>The protocol utility could not be started (error %1).</source>
        <translation>L’utilitaire de protocoles n’a pas pu être lancé (erreur %1).</translation>
    </message>
    <message>
        <source>The protocol utility was not started: the authentication was cancelled.</source>
        <translation>L’utilitaire de protocoles n’a pas été lancé : l’authentification a été annulée.</translation>
    </message>
    <message>
        <source>The protocol utility was not started: the authentication failed, or you are not allowed to change the protocols of the ports.</source>
        <translation>L’utilitaire de protocoles n’a pas été lancé : l’authentification a échoué, ou vous n’êtes pas autorisé à modifier les protocoles des ports.</translation>
    </message>
    <message>
        <source>The protocol utility ended with an error (exit status %1).</source>
        <translation>L’utilitaire de protocoles s’est terminé avec une erreur (code de sortie %1).</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <translation>É&amp;talonnage</translation>
    </message>
</context>
<context>
    <name>TDemoForm</name>
    <message>
        <source>Calibration demo</source>
        <translation>Démonstration d’étalonnage</translation>
    </message>
    <message>
        <source>on weekdays during office hours</source>
        <translation>en semaine aux heures de bureau</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>Simulated readings; press Start to calibrate.</source>
        <translation>Mesures simulées&#xa0;; cliquez sur «&#xa0;Démarrer&#xa0;» pour étalonner.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Every channel fails</source>
        <translation>Tous les canaux sont en panne</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Lumet-S4 card %1 at I/O base %2</source>
        <translation>Carte Lumet-S4 %1 à l’adresse de base d’E/S %2</translation>
    </message>
    <message>
        <source>Calibration pass %1</source>
        <translation>Passe d’étalonnage %1</translation>
    </message>
    <message>
        <source>no reading</source>
        <translation>aucune mesure</translation>
    </message>
</context>
<context>
    <name>TDipSwitch</name>
    <message>
        <source>Switches: %1</source>
        <translation>Interrupteurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 switches: %2</source>
        <translation>Interrupteurs (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 on</source>
        <translation>%1 activé</translation>
    </message>
    <message>
        <source>%1 off</source>
        <translation>%1 désactivé</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <translation>Instructions du programme de configuration</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>Utilisation de ce programme</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>&amp;Termination</source>
        <translation>&amp;Terminaison</translation>
    </message>
    <message>
        <source>&amp;Protocol</source>
        <translation>&amp;Protocole</translation>
    </message>
    <message>
        <source>between 8 am and 5 pm Pacific Time at (541) 555-0142</source>
        <translation>entre 8&#xa0;h et 17&#xa0;h (heure du Pacifique) au (541) 555-0142</translation>
    </message>
    <message>
        <source>A transmission line should be terminated at the receiving end in its characteristic impedance. These dip switches apply termination loads to their respective ports. For RS-422 operation, this is specifically on the receive side.</source>
        <translation>Une ligne de transmission doit être terminée, à son extrémité de réception, par son impédance caractéristique. Ces interrupteurs DIP appliquent des charges de terminaison sur les ports correspondants. En mode RS-422, cela concerne spécifiquement le côté réception.</translation>
    </message>
    <message>
        <source>TERM</source>
        <translation>TERM</translation>
    </message>
    <message>
        <source> Enable Termination </source>
        <translation> Activer la terminaison </translation>
    </message>
    <message>
        <source>On Port A</source>
        <translation>Sur le port A</translation>
    </message>
    <message>
        <source>On Port B</source>
        <translation>Sur le port B</translation>
    </message>
    <message>
        <source>On Port C</source>
        <translation>Sur le port C</translation>
    </message>
    <message>
        <source>On Port D</source>
        <translation>Sur le port D</translation>
    </message>
    <message>
        <source>Most cards in this series can change between multiple protocols, on a per-port basis. With a card plugged in, click Change Protocols to change the protocols for its ports.</source>
        <translation>La plupart des cartes de cette série peuvent passer d’un protocole à l’autre, port par port. Une fois la carte installée, cliquez sur «&#xa0;Changer les protocoles&#xa0;» pour changer les protocoles de ses ports.</translation>
    </message>
    <message>
        <source>Change Protocols</source>
        <translation>Changer les protocoles</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;Utilisation de ce programme</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Assistance technique</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>TMemoWindow</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>%1 Cards installed</source>
        <translation>Cartes %1 installées</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>The driver library reports %1 %2 cards, more than a computer holds (%3): no card is listed.</source>
        <translation>La bibliothèque du pilote signale %1 cartes %2, plus qu’un ordinateur ne peut en accueillir (%3)&#xa0;: aucune carte n’est listée.</translation>
    </message>
    <message>
        <source>No Card Found</source>
        <translation>Aucune carte trouvée</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <translation>Afficher les cartes %1 installées</translation>
    </message>
    <message>
        <source>Not enough timers available</source>
        <translation>Pas assez de minuteries disponibles</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <translation>Erreur&#xa0;: l’étalonnage a commencé, mais OnGetCalibString n’est pas assigné.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <translation>OnGetCalibString non assigné</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Panne totale du convertisseur A/N. La carte n’est peut-être pas installée, ou elle l’est à une autre adresse de base.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <translation>Panne totale du convertisseur A/N</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>%1 Series Settings Program</source>
        <translation>Programme de configuration de la série %1</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>Programme de configuration %1</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <translation>Aucune carte de la série %1 trouvée</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>Aucune carte %1 trouvée</translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <translation>Programme de configuration de la série %2 de %1</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <translation>Programme de configuration %1 %2</translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Ce programme vous aide à configurer les cavaliers et les réglages de ce produit. Ayez le produit sous la main lorsque vous utilisez ce programme pour la première fois.</translation>
    </message>
    <message>
        <source>{\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.</source>
        <translation>{\cf1\fs24\b Les cercles jaunes} expliquent comment régler les cavaliers et les interrupteurs.</translation>
    </message>
    <message>
        <source>{\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.</source>
        <translation>{\cf2\fs24\b Les cercles bleus} sont purement informatifs. Ils décrivent les fonctions standard et optionnelles de la gamme de produits.</translation>
    </message>
    <message>
        <source>{\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.</source>
        <translation>{\cf3\fs24\b Les cercles rouges} concernent l’étalonnage et les réglages qui nécessitent de piloter réellement le matériel. Relancez ce programme de configuration une fois la carte installée. Reprenez les {\cf1 cercles de configuration} (avec les mêmes réglages) pour configurer ce programme, puis effectuez les {\cf3 cercles d’étalonnage}.</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation>Survolez les cercles avec la souris pour afficher les fenêtres de {\cf1 configuration}, de {\cf2 fonctions} et d’{\cf3 étalonnage}. Cliquez sur un cercle pour que sa fenêtre reste affichée. Vous pouvez afficher autant de ces fenêtres que vous le souhaitez en même temps.</translation>
    </message>
    <message>
        <source>{\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <translation>{\fs32\b Remarque&#xa0;:} Veillez à régler les cavaliers de chaque groupe d’options \emdash  les options de configuration sont identiques pour chaque port&#xa0;; ce programme ne montre la configuration qu’une fois, mais vous devez l’effectuer pour chaque groupe d’options de votre appareil.</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;%2&quot; under the File menu.</source>
        <translation>Pour voir la liste des cartes %1 installées, cliquez sur «&#xa0;%2&#xa0;» dans le menu Fichier.</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>Il existe plusieurs moyens d’obtenir une assistance technique. Le premier et le plus rapide consiste à parcourir les sections concernées du manuel. Certaines questions demandent toutefois une aide personnelle, et %1 est prêt à vous l’apporter. Vous pouvez nous appeler %2 pour toute question sur nos produits.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation>Afin de vous offrir l’assistance la meilleure et la plus rapide possible, nous vous demandons d’être devant votre ordinateur lorsque vous appelez, et d’avoir à portée de main le manuel du produit %1 et le CD Software Master.</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <translation>Assistance technique</translation>
    </message>
</context>
</TS>
