<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessFile</name>
    <message>
        <source>not an Access database file</source>
        <translation>keine Access-Datenbankdatei</translation>
    </message>
    <message>
        <source>the Access database cannot be read</source>
        <translation>die Access-Datenbank kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the Access database holds no table</source>
        <translation>die Access-Datenbank enthält keine Tabelle</translation>
    </message>
</context>
<context>
    <name>AccessLibrary</name>
    <message>
        <source>Access files cannot be read: MDB Tools&apos; library (libmdb3) is not installed</source>
        <translation>Access-Dateien können nicht gelesen werden: die Bibliothek von MDB Tools (libmdb3) ist nicht installiert</translation>
    </message>
    <message>
        <source>Access files cannot be read: MDB Tools&apos; library (libmdb3) is of another version</source>
        <translation>Access-Dateien können nicht gelesen werden: die Bibliothek von MDB Tools (libmdb3) hat eine andere Version</translation>
    </message>
</context>
<context>
    <name>AccessTableReader</name>
    <message>
        <source>no table %1 that can be read</source>
        <translation>keine lesbare Tabelle %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Language of the program&apos;s texts: de or en (default: the setting ui/language, else the system&apos;s).</source>
        <translation>Sprache der Texte des Programms: de oder en (sonst die Einstellung ui/language, sonst die des Systems).</translation>
    </message>
    <message>
        <source>Export the reference table TABLE to the CSV file FILE without a window, and end.</source>
        <translation>Exportiert die Stammtabelle TABLE ohne Fenster in die CSV-Datei FILE und endet.</translation>
    </message>
    <message>
        <source>The table of the Access file to import.</source>
        <translation>Die Tabelle der Access-Datei, die importiert wird.</translation>
    </message>
    <message>
        <source>The column of the file a field of the table takes (otherwise matched by name); may be given for each field.</source>
        <translation>Die Spalte der Datei, aus der ein Feld der Tabelle seine Werte nimmt (sonst nach dem Namen); für jedes Feld einmal möglich.</translation>
    </message>
    <message>
        <source>The decimal mark of a file that does not show its own.</source>
        <translation>Das Dezimalzeichen einer Datei, die ihres nicht zeigt.</translation>
    </message>
    <message>
        <source>Set-up calculator for ring rollers</source>
        <translation>Einstellrechner für Rundbiegemaschinen</translation>
    </message>
    <message>
        <source>a job file to open; with --import-table and --export-table the table&apos;s file</source>
        <translation>eine Job-Datei zum Öffnen; mit --import-table und --export-table die Datei der Tabelle</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot; (de or en)</source>
        <translation>unbekannte Sprache „%1“ (de oder en)</translation>
    </message>
    <message>
        <source>--import-table and --export-table: one at a time</source>
        <translation>--import-table und --export-table: nur eines auf einmal</translation>
    </message>
    <message>
        <source>--import-table and --export-table take one FILE</source>
        <translation>--import-table und --export-table brauchen genau eine Datei (FILE)</translation>
    </message>
    <message>
        <source>one job file at a time</source>
        <translation>nur eine Job-Datei auf einmal</translation>
    </message>
    <message>
        <source>--source-table, --column and --decimal-mark go with --import-table</source>
        <translation>--source-table, --column und --decimal-mark gehören zu --import-table</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and end.</source>
        <translation>Zeigt die Version des Programms und endet.</translation>
    </message>
    <message>
        <source>Import FILE (CSV, or Access with --source-table) into the reference table TABLE (maschine, walzen, test, werkstoff) without a window, and end.</source>
        <translation>Importiert FILE (CSV, oder Access mit --source-table) ohne Fenster in die Stammtabelle TABLE (maschine, walzen, test, werkstoff) und endet.</translation>
    </message>
    <message>
        <source>the output cannot be written</source>
        <translation>die Ausgabe kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>%1 MB, too large for a table (at most %2 MB)</source>
        <translation>%1 MB, zu groß für eine Tabelle (höchstens %2 MB)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>not a CSV file: it holds no text</source>
        <translation>keine CSV-Datei: sie enthält keinen Text</translation>
    </message>
    <message>
        <source>not UTF-8 text: save it as CSV in UTF-8 and import it again</source>
        <translation>kein UTF-8-Text: als CSV in UTF-8 speichern und erneut importieren</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>values: %1, columns in the header: %2</source>
        <translation>Werte: %1, Spalten in der Kopfzeile: %2</translation>
    </message>
    <message>
        <source>a quote is not closed</source>
        <translation>ein Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>Text nach einem schließenden Anführungszeichen</translation>
    </message>
</context>
<context>
    <name>CurveChoice</name>
    <message>
        <source>rounded</source>
        <translation>gerundet</translation>
    </message>
    <message>
        <source>plateau</source>
        <translation>Fließplateau</translation>
    </message>
</context>
<context>
    <name>DecimalMarkChoice</name>
    <message>
        <source>The file does not show its decimal mark. %1 is:</source>
        <translation>Die Datei zeigt ihr Dezimalzeichen nicht. %1 ist:</translation>
    </message>
    <message>
        <source>%1 (decimal point)</source>
        <translation>%1 (Dezimalpunkt)</translation>
    </message>
    <message>
        <source>%1 (decimal comma)</source>
        <translation>%1 (Dezimalkomma)</translation>
    </message>
</context>
<context>
    <name>DescentCorrection</name>
    <message>
        <source>please enter the value measured with the bridge!</source>
        <translation>Bitte den mit der Messbrücke gemessenen Wert eingeben!</translation>
    </message>
    <message>
        <source>please enter first the material data!</source>
        <translation>Bitte zuerst die Materialdaten eingeben!</translation>
    </message>
    <message>
        <source>please first choose tools / rolls!</source>
        <translation>Bitte zuerst Werkzeug / Walzen wählen!</translation>
    </message>
    <message>
        <source>please first choose the machine!</source>
        <translation>Bitte zuerst die Maschine wählen!</translation>
    </message>
    <message>
        <source>please calculate the centre roll descent first!</source>
        <translation>Bitte zuerst die Zustellung der Mittelwalze berechnen!</translation>
    </message>
    <message>
        <source>the value measured must be greater than the bridge thickness deduction!</source>
        <translation>Der Messwert muss größer sein als der Abzug für die Brückendicke!</translation>
    </message>
    <message>
        <source>the radius achieved is too small for this machine and these rolls!</source>
        <translation>Der erreichte Radius ist für diese Maschine und diese Walzen zu klein!</translation>
    </message>
</context>
<context>
    <name>Eingang</name>
    <message>
        <source>Trial bends waiting to be recorded: %1. The log cannot take them now; if the program closes, they are lost.</source>
        <translation>Probebiegungen warten auf Aufzeichnung: %1. Das Protokoll kann sie jetzt nicht annehmen; wird das Programm geschlossen, gehen sie verloren.</translation>
    </message>
    <message>
        <source>close anyway (they are lost)</source>
        <translation>trotzdem schließen (sie gehen verloren)</translation>
    </message>
    <message>
        <source>wait</source>
        <translation>warten</translation>
    </message>
    <message>
        <source>material data</source>
        <translation>Materialdaten</translation>
    </message>
    <message>
        <source>machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>tooling / roll selection</source>
        <translation>Werkzeug / Walzensatz</translation>
    </message>
    <message>
        <source>choose bridge / measurement tool</source>
        <translation>Messbrücke / Messwerkzeug wählen</translation>
    </message>
    <message>
        <source>centre roll descent</source>
        <translation>Zustellung Mittelwalze</translation>
    </message>
    <message>
        <source>to bend spirals please select &quot;calculate spiral&quot; and enter datas</source>
        <translation>Für Wendeln bitte „Wendel berechnen“ wählen und die Daten eingeben</translation>
    </message>
    <message>
        <source>calculate spiral</source>
        <translation>Wendel berechnen</translation>
    </message>
    <message>
        <source>centre roll     descent correction</source>
        <translation>Korrektur Zustellung Mittelwalze</translation>
    </message>
    <message>
        <source>print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>output value meas.</source>
        <translation>Messwert ausgeben</translation>
    </message>
    <message>
        <source>enter desired radius to calculate value to measure</source>
        <translation>Sollradius eingeben, um den Messwert zu berechnen</translation>
    </message>
    <message>
        <source>END</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>standard informations</source>
        <translation>Grunddaten</translation>
    </message>
    <message>
        <source>material mm.:</source>
        <translation>Material mm:</translation>
    </message>
    <message>
        <source>shaft distance mm.:</source>
        <translation>Achsabstand mm:</translation>
    </message>
    <message>
        <source>radius rolls mm.:</source>
        <translation>Walzenradius mm:</translation>
    </message>
    <message>
        <source>bridge lenth mm.</source>
        <translation>Brückenlänge mm</translation>
    </message>
    <message>
        <source>bridge thickn. mm.</source>
        <translation>Abzug Brückendicke mm</translation>
    </message>
    <message>
        <source>calculated results</source>
        <translation>Berechnete Werte</translation>
    </message>
    <message>
        <source>bend radius mm.:</source>
        <translation>Biegeradius mm:</translation>
    </message>
    <message>
        <source>direkt adjustment mm.:</source>
        <translation>Direkte Zustellung mm:</translation>
    </message>
    <message>
        <source>adjustment steps mm.:</source>
        <translation>Zustellschritte mm:</translation>
    </message>
    <message>
        <source>actual radius achieved mm.:</source>
        <translation>Erreichter Istradius mm:</translation>
    </message>
    <message>
        <source>value measurement mm.:</source>
        <translation>Messwert mm:</translation>
    </message>
    <message>
        <source>corr.adjustment for mm.:</source>
        <translation>Korrektur der Zustellung mm:</translation>
    </message>
    <message>
        <source>insert new taken value with the bridge  and confirm by click &quot;centre roll descent correction&quot;</source>
        <translation>Neuen Messwert der Messbrücke eingeben und mit „Korrektur Zustellung Mittelwalze“ bestätigen</translation>
    </message>
    <message>
        <source>rotation tube °:</source>
        <translation>Verdrehung °:</translation>
    </message>
    <message>
        <source>on length mm.:</source>
        <translation>auf Länge mm:</translation>
    </message>
    <message>
        <source>needed tube for bend mm.:</source>
        <translation>Benötigte Rohrlänge mm:</translation>
    </message>
    <message>
        <source>please enter first the material data!</source>
        <translation>Bitte zuerst die Materialdaten eingeben!</translation>
    </message>
    <message>
        <source>please first choose the machine!</source>
        <translation>Bitte zuerst die Maschine wählen!</translation>
    </message>
    <message>
        <source>please first choose tools / rolls!</source>
        <translation>Bitte zuerst Werkzeug / Walzen wählen!</translation>
    </message>
    <message>
        <source>please enter material data!</source>
        <translation>Bitte Materialdaten eingeben!</translation>
    </message>
    <message>
        <source>Please choose machine!</source>
        <translation>Bitte Maschine wählen!</translation>
    </message>
    <message>
        <source>Please choose tool / rolls!</source>
        <translation>Bitte Werkzeug / Walzen wählen!</translation>
    </message>
    <message>
        <source>This window cannot open: its part of the program is missing or damaged.
%1</source>
        <translation>Dieses Fenster lässt sich nicht öffnen: sein Programmteil fehlt oder ist beschädigt.
%1</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>trial bends</source>
        <translation>Probebiegungen</translation>
    </message>
    <message>
        <source>radius to set mm.:</source>
        <translation>einzustellender Radius mm.:</translation>
    </message>
    <message>
        <source>material kind:</source>
        <translation>Werkstoffart:</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>delivery:</source>
        <translation>Charge:</translation>
    </message>
    <message>
        <source>the heat or batch number of the tube&apos;s certificate or label</source>
        <translation>die Schmelzen- oder Chargennummer aus dem Zeugnis oder vom Etikett des Rohrs</translation>
    </message>
    <message>
        <source>a delivery holds at most %1 characters</source>
        <translation>eine Charge hat höchstens %1 Zeichen</translation>
    </message>
</context>
<context>
    <name>EntryDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FieldName</name>
    <message>
        <source>shaft distance</source>
        <translation>Achsabstand</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>brigde length</source>
        <translation>Brückenlänge</translation>
    </message>
    <message>
        <source>bridge thickn</source>
        <translation>Brückendicke</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>modulus E</source>
        <translation>E-Modul</translation>
    </message>
    <message>
        <source>yield strength</source>
        <translation>Streckgrenze</translation>
    </message>
    <message>
        <source>section</source>
        <translation>Querschnitt</translation>
    </message>
    <message>
        <source>height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>tensile strength</source>
        <translation>Zugfestigkeit</translation>
    </message>
    <message>
        <source>exponent n</source>
        <translation>Exponent n</translation>
    </message>
    <message>
        <source>curve</source>
        <translation>Kurve</translation>
    </message>
</context>
<context>
    <name>FrmDruck</name>
    <message>
        <source>order:</source>
        <translation>Auftrag:</translation>
    </message>
    <message>
        <source>material diam. mm.:</source>
        <translation>Material-Ø mm:</translation>
    </message>
    <message>
        <source>machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>machine tool:</source>
        <translation>Werkzeug:</translation>
    </message>
    <message>
        <source>measurment tool:</source>
        <translation>Messwerkzeug:</translation>
    </message>
    <message>
        <source>bend radius mm.:</source>
        <translation>Biegeradius mm:</translation>
    </message>
    <message>
        <source>to achieve spiral of mm</source>
        <translation>für Wendelradius mm</translation>
    </message>
    <message>
        <source>centre roll descent mm.:</source>
        <translation>Zustellung Mittelwalze mm:</translation>
    </message>
    <message>
        <source>value to measure:</source>
        <translation>Sollmesswert:</translation>
    </message>
    <message>
        <source>tube rotation °</source>
        <translation>Rohrverdrehung °</translation>
    </message>
    <message>
        <source>tube rotation on mm.:</source>
        <translation>Verdrehung auf mm:</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>DRUCKEN</translation>
    </message>
    <message>
        <source>bridge thickness deduction</source>
        <translation>Abzug Brückendicke</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>abbrechen</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>radius to set mm.:</source>
        <translation>einzustellender Radius mm.:</translation>
    </message>
</context>
<context>
    <name>FrmM</name>
    <message>
        <source>MATERIAL</source>
        <translation>MATERIAL</translation>
    </message>
    <message>
        <source>tube diam. / material height in mm.:</source>
        <translation>Rohrdurchmesser / Materialhöhe in mm:</translation>
    </message>
    <message>
        <source>materials table</source>
        <translation>Werkstofftabelle</translation>
    </message>
</context>
<context>
    <name>FrmMas</name>
    <message>
        <source>MACHINE</source>
        <translation>MASCHINE</translation>
    </message>
    <message>
        <source>distance between lower shafts in mm.:</source>
        <translation>Achsabstand der Unterwalzen in mm:</translation>
    </message>
    <message>
        <source>shaft distance</source>
        <translation>Achsabstand</translation>
    </message>
</context>
<context>
    <name>FrmRadius</name>
    <message>
        <source>the materials table or the trials changed since the advice was taken: please look at the new advice</source>
        <translation>Werkstofftabelle oder Probebiegungen haben sich seit der Übernahme der Empfehlung geändert: bitte die neue Empfehlung ansehen</translation>
    </message>
    <message>
        <source>BEND RADIUS</source>
        <translation>BIEGERADIUS</translation>
    </message>
    <message>
        <source>desired bend radius in mm.:</source>
        <translation>Soll-Biegeradius in mm:</translation>
    </message>
    <message>
        <source>necessary to achieve desired spiral radius of</source>
        <translation>nötig für den Soll-Wendelradius von</translation>
    </message>
    <message>
        <source>Please confirm to calculate the adjustment of the centre roll</source>
        <translation>Bitte bestätigen: Zustellung der Mittelwalze berechnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>please enter the desired bend radius!</source>
        <translation>Bitte den Soll-Biegeradius eingeben!</translation>
    </message>
    <message>
        <source>please first choose the machine!</source>
        <translation>Bitte zuerst die Maschine wählen!</translation>
    </message>
    <message>
        <source>please first choose tools / rolls!</source>
        <translation>Bitte zuerst Werkzeug / Walzen wählen!</translation>
    </message>
    <message>
        <source>the bend radius is too large!</source>
        <translation>Der Biegeradius ist zu groß!</translation>
    </message>
    <message>
        <source>the bend radius is too small for this machine and these rolls!</source>
        <translation>Der Biegeradius ist für diese Maschine und diese Walzen zu klein!</translation>
    </message>
    <message>
        <source>take this radius</source>
        <translation>diesen Radius übernehmen</translation>
    </message>
    <message>
        <source>the descent is set for %1 mm, so that the piece springs back to %2 mm</source>
        <translation>Die Zustellung gilt für %1 mm, damit das Stück auf %2 mm zurückfedert</translation>
    </message>
    <message>
        <source>set the descent for %1 mm, keep the radius wanted</source>
        <translation>Zustellung für %1 mm einstellen, Sollradius bleibt</translation>
    </message>
</context>
<context>
    <name>FrmRol</name>
    <message>
        <source>MACHINE TOOL / ROLLS</source>
        <translation>WERKZEUG / WALZEN</translation>
    </message>
    <message>
        <source>inner radius of the rolls in mm.:</source>
        <translation>Innenradius der Walzen in mm:</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>Radius</translation>
    </message>
</context>
<context>
    <name>FrmSettings</name>
    <message>
        <source>SETTINGS</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>copy tables to server</source>
        <translation>Tabellen auf den Server kopieren</translation>
    </message>
    <message>
        <source>files in the working folder</source>
        <translation>Dateien im Arbeitsordner</translation>
    </message>
    <message>
        <source>PostgreSQL server</source>
        <translation>PostgreSQL-Server</translation>
    </message>
    <message>
        <source>host name, address or socket folder</source>
        <translation>Rechnername, Adresse oder Socket-Ordner</translation>
    </message>
    <message>
        <source>as the system</source>
        <translation>wie das System</translation>
    </message>
    <message>
        <source>reference tables</source>
        <translation>Stammtabellen</translation>
    </message>
    <message>
        <source>kept in:</source>
        <translation>gespeichert in:</translation>
    </message>
    <message>
        <source>host:</source>
        <translation>Rechner:</translation>
    </message>
    <message>
        <source>port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>database:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>user:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>TLS mode:</source>
        <translation>TLS-Modus:</translation>
    </message>
    <message>
        <source>The password is not stored: it comes from ~/.pgpass or PGPASSWORD, or it is asked once while the program runs.</source>
        <translation>Das Passwort wird nicht gespeichert: Es kommt aus ~/.pgpass oder PGPASSWORD, sonst wird es einmal je Programmlauf erfragt.</translation>
    </message>
    <message>
        <source>language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>A new language takes effect at the next start.</source>
        <translation>Eine neue Sprache gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>abbrechen</translation>
    </message>
    <message>
        <source>Not stored: %1.</source>
        <translation>Nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>Nothing copied: %1.</source>
        <translation>Nichts kopiert: %1.</translation>
    </message>
    <message>
        <source>Copying the tables to %1 ...</source>
        <translation>Die Tabellen werden nach %1 kopiert ...</translation>
    </message>
</context>
<context>
    <name>FrmVersuche</name>
    <message>
        <source>the job sheet has no material size, machine and rolls yet</source>
        <translation>Material, Maschine und Walzen fehlen noch</translation>
    </message>
    <message>
        <source>material %1 mm, shaft distance %2 mm, rolls %3 mm</source>
        <translation>Material %1 mm, Achsabstand %2 mm, Walzen %3 mm</translation>
    </message>
    <message>
        <source>TRIAL BENDS</source>
        <translation>PROBEBIEGUNGEN</translation>
    </message>
    <message>
        <source>this material, machine and rolls</source>
        <translation>nur diese Kombination</translation>
    </message>
    <message>
        <source>all trial bends</source>
        <translation>alle Probebiegungen</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>close</source>
        <translation>schließen</translation>
    </message>
    <message>
        <source>trial bends</source>
        <translation>Probebiegungen</translation>
    </message>
    <message>
        <source>trial bends shown: %1</source>
        <translation>angezeigte Probebiegungen: %1</translation>
    </message>
    <message>
        <source>left out of the advice (a radius missing, zero or negative): %1</source>
        <translation>nicht für die Empfehlung verwendet (Radius fehlt, null oder negativ): %1</translation>
    </message>
    <message>
        <source>export trial bends</source>
        <translation>Probebiegungen exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Die Liste konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The trial bend could not be deleted.</source>
        <translation>Die Probebiegung konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>next piece</source>
        <translation>nächstes Stück</translation>
    </message>
    <message>
        <source>the next reading is of a new piece, even at the same setting</source>
        <translation>der nächste Messwert gilt einem neuen Stück, auch bei gleicher Einstellung</translation>
    </message>
    <message>
        <source>The next reading is recorded as a new piece.</source>
        <translation>Der nächste Messwert wird als neues Stück aufgezeichnet.</translation>
    </message>
    <message>
        <source>waiting to be recorded: %1</source>
        <translation>warten auf Aufzeichnung: %1</translation>
    </message>
    <message>
        <source>Delete the trial bend of %1, reading %2 mm?</source>
        <translation>Probebiegung vom %1, Messwert %2 mm, löschen?</translation>
    </message>
    <message>
        <source>material kind:</source>
        <translation>Werkstoffart:</translation>
    </message>
    <message>
        <source>the name of the material kind, for example &quot;S235 tube 42.4x2.6&quot;: trials are grouped by it; the list offers the kinds of earlier trials with their material size</source>
        <translation>Name der Werkstoffart, zum Beispiel „S235 Rohr 42,4x2,6“: die Probebiegungen werden danach gruppiert; die Liste bietet die Werkstoffarten früherer Probebiegungen mit ihrem Materialmaß an</translation>
    </message>
    <message>
        <source>station</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>the trials of all stations of the workshop, or those of one computer</source>
        <translation>die Probebiegungen aller Arbeitsplätze der Werkstatt oder die eines Rechners</translation>
    </message>
    <message>
        <source>all stations</source>
        <translation>alle Arbeitsplätze</translation>
    </message>
    <message>
        <source>delivery:</source>
        <translation>Charge:</translation>
    </message>
    <message>
        <source>the heat or batch number of the tubes or bars: the advice learns from the trials of the job&apos;s delivery; the list offers those of earlier trials, the most recent first</source>
        <translation>die Schmelzen- oder Chargennummer der Rohre oder Stäbe: der Rat lernt aus den Probebiegungen der Charge des Jobs; die Liste bietet die früherer Probebiegungen an, die neueste zuerst</translation>
    </message>
    <message>
        <source>print</source>
        <translation>drucken</translation>
    </message>
    <message>
        <source>export picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>export the plot</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG pictures (*.svg)</source>
        <translation>SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <source>The plot could not be written to %1.</source>
        <translation>Das Diagramm konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>printing the trial bends</source>
        <translation>die Probebiegungen werden gedruckt</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>anhalten</translation>
    </message>
    <message>
        <source>printing the trial bends: page %1 of %2</source>
        <translation>die Probebiegungen werden gedruckt: Seite %1 von %2</translation>
    </message>
    <message>
        <source>The print was stopped.</source>
        <translation>Der Druck wurde angehalten.</translation>
    </message>
    <message>
        <source>The trial bends could not be printed.</source>
        <translation>Die Probebiegungen konnten nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>FrmWendel</name>
    <message>
        <source>SPIRAL</source>
        <translation>WENDEL</translation>
    </message>
    <message>
        <source>spiral radius (R) in mm.:</source>
        <translation>Wendelradius (R) in mm:</translation>
    </message>
    <message>
        <source>spiral rotation (U) in °:</source>
        <translation>Wendeldrehung (U) in °:</translation>
    </message>
    <message>
        <source>total height (H) in mm.:</source>
        <translation>Gesamthöhe (H) in mm:</translation>
    </message>
    <message>
        <source>step width (T) in mm.:</source>
        <translation>Auftrittsbreite (T) in mm:</translation>
    </message>
    <message>
        <source>step height (S) in mm.:</source>
        <translation>Stufenhöhe (S) in mm:</translation>
    </message>
    <message>
        <source>no. of steps (1,2,3...):</source>
        <translation>Anzahl Stufen (1,2,3...):</translation>
    </message>
    <message>
        <source>gradient (X) in °:</source>
        <translation>Steigung (X) in °:</translation>
    </message>
    <message>
        <source>step angle (Y) in °:</source>
        <translation>Stufenwinkel (Y) in °:</translation>
    </message>
    <message>
        <source>rotation °:</source>
        <translation>Drehung °:</translation>
    </message>
    <message>
        <source>on length mm.:</source>
        <translation>auf Länge mm:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>please enter spiral radius, total height, step width and number of steps!</source>
        <translation>Bitte Wendelradius, Gesamthöhe, Auftritt und Stufenzahl eingeben!</translation>
    </message>
</context>
<context>
    <name>FrmWerkstoff</name>
    <message>
        <source>MATERIALS</source>
        <translation>WERKSTOFFE</translation>
    </message>
    <message>
        <source>name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>height in mm.:</source>
        <translation>Höhe in mm:</translation>
    </message>
    <message>
        <source>modulus E in N/mm²:</source>
        <translation>E-Modul in N/mm²:</translation>
    </message>
    <message>
        <source>yield strength Rp0.2 N/mm²:</source>
        <translation>Streckgrenze Rp0,2 N/mm²:</translation>
    </message>
    <message>
        <source>section:</source>
        <translation>Querschnitt:</translation>
    </message>
    <message>
        <source>width in mm.:</source>
        <translation>Breite in mm:</translation>
    </message>
    <message>
        <source>wall in mm.:</source>
        <translation>Wand in mm:</translation>
    </message>
    <message>
        <source>tube, solid round, flat bar or rectangular tube</source>
        <translation>tube (Rohr), solid round (Rundstab), flat bar (Flachstab) oder rectangular tube (Rechteckrohr): die Wörter der Tabelle</translation>
    </message>
    <message>
        <source>the section&apos;s height in the plane of the bend: the material size</source>
        <translation>Höhe des Querschnitts in der Biegeebene: das Materialmaß</translation>
    </message>
    <message>
        <source>section &quot;%1&quot; unknown: choose one of the four</source>
        <translation>Querschnitt „%1“ unbekannt: einen der vier wählen</translation>
    </message>
    <message>
        <source>tensile strength Rm N/mm²:</source>
        <translation>Zugfestigkeit Rm N/mm²:</translation>
    </message>
    <message>
        <source>exponent n:</source>
        <translation>Exponent n:</translation>
    </message>
    <message>
        <source>curve:</source>
        <translation>Kurve:</translation>
    </message>
    <message>
        <source>plateau: flows at the yield strength (structural steel); rounded: hardens from the first plastic strain up to Rm (stainless steel, aluminium, copper)</source>
        <translation>Fließplateau: fließt bei der Streckgrenze (Baustahl); gerundet: verfestigt ab der ersten plastischen Dehnung bis Rm (Edelstahl, Aluminium, Kupfer)</translation>
    </message>
</context>
<context>
    <name>FrmWkz</name>
    <message>
        <source>MEASURMENT TOOL</source>
        <translation>MESSWERKZEUG</translation>
    </message>
    <message>
        <source>length of bridge in mm.:</source>
        <translation>Länge der Messbrücke in mm:</translation>
    </message>
    <message>
        <source>deduction of thickness bridge in mm.:</source>
        <translation>Abzug für Brückendicke in mm:</translation>
    </message>
    <message>
        <source>brigde length</source>
        <translation>Brückenlänge</translation>
    </message>
    <message>
        <source>bridge thickn</source>
        <translation>Brückendicke</translation>
    </message>
    <message>
        <source>(only necessary if you do not start to measure from zero (downside bridge !)</source>
        <translation>(nur nötig, wenn nicht ab Null gemessen wird (Brückenunterseite!)</translation>
    </message>
</context>
<context>
    <name>GaugeDrawing</name>
    <message>
        <source>bridge %1</source>
        <translation>Brücke %1</translation>
    </message>
    <message>
        <source>value meas.
%1</source>
        <translation>Messwert
%1</translation>
    </message>
</context>
<context>
    <name>GaugeValue</name>
    <message>
        <source>Bitte wählen Sie zunächst ein Messwerkzeug!</source>
        <translation>Bitte wählen Sie zunächst ein Messwerkzeug!</translation>
    </message>
    <message>
        <source>please enter the desired radius!</source>
        <translation>Bitte den Sollradius eingeben!</translation>
    </message>
    <message>
        <source>please enter first the material data!</source>
        <translation>Bitte zuerst die Materialdaten eingeben!</translation>
    </message>
    <message>
        <source>the radius must be larger than the material size!</source>
        <translation>Der Radius muss größer sein als die Materialstärke!</translation>
    </message>
    <message>
        <source>the bridge is too long for this radius!</source>
        <translation>Die Messbrücke ist für diesen Radius zu lang!</translation>
    </message>
</context>
<context>
    <name>GroupAdvice</name>
    <message>
        <source>(records left out: %1)</source>
        <translation>(nicht verwendet: %1)</translation>
    </message>
    <message>
        <source>ask for %1 mm to get %2 mm after springback</source>
        <translation>%1 mm einstellen für %2 mm nach Rückfederung</translation>
    </message>
    <message>
        <source>no estimate for %1: a size of its section is missing</source>
        <translation>keine Schätzung für %1: ein Maß des Querschnitts fehlt</translation>
    </message>
    <message>
        <source>no estimate for %1: its wall is at least half its height</source>
        <translation>keine Schätzung für %1: die Wand ist mindestens halb so dick wie die Höhe</translation>
    </message>
    <message>
        <source>no estimate for %1: its width is not more than twice its wall</source>
        <translation>keine Schätzung für %1: die Breite ist nicht größer als die doppelte Wand</translation>
    </message>
    <message>
        <source>no estimate for %1: it has no modulus E</source>
        <translation>keine Schätzung für %1: kein E-Modul angegeben</translation>
    </message>
    <message>
        <source>no estimate for %1: no metal has E = %2 N/mm² (E is in N/mm², 10000 to 500000)</source>
        <translation>keine Schätzung für %1: kein Metall hat E = %2 N/mm² (E in N/mm², 10000 bis 500000)</translation>
    </message>
    <message>
        <source>no estimate for %1: it has no yield strength</source>
        <translation>keine Schätzung für %1: keine Streckgrenze angegeben</translation>
    </message>
    <message>
        <source>no estimate for %1: no metal yields at %2 N/mm² with E = %3 N/mm² (the yield strength is in N/mm², below E/50)</source>
        <translation>keine Schätzung für %1: kein Metall hat eine Streckgrenze von %2 N/mm² bei E = %3 N/mm² (Streckgrenze in N/mm², unter E/50)</translation>
    </message>
    <message>
        <source>no estimate for %1: its figures give no model</source>
        <translation>keine Schätzung für %1: die Werte ergeben kein Modell</translation>
    </message>
    <message>
        <source>0.1 mm less descent and the piece springs back straight: bend once and correct</source>
        <translation>0,1 mm weniger Zustellung und das Stück federt gerade zurück: einmal biegen und korrigieren</translation>
    </message>
    <message>
        <source>± %1 m per 0.1 mm of descent: bend once and correct</source>
        <translation>± %1 m je 0,1 mm Zustellung: einmal biegen und korrigieren</translation>
    </message>
    <message>
        <source>± %1 mm per 0.1 mm of descent: bend once and correct</source>
        <translation>± %1 mm je 0,1 mm Zustellung: einmal biegen und korrigieren</translation>
    </message>
    <message>
        <source>springback: too wide for this machine and rolls: at the descent for it, to 0.1 mm, the piece springs back straight</source>
        <translation>Rückfederung: zu weit für diese Maschine und diese Walzen: mit der Zustellung dafür, auf 0,1 mm, federt das Stück gerade zurück</translation>
    </message>
    <message>
        <source>springback: no radius to ask for gives this radius on this machine and rolls</source>
        <translation>Rückfederung: kein Radius ergibt diesen Radius mit dieser Maschine und diesen Walzen</translation>
    </message>
    <message>
        <source>%1 trials, spread ± %2 mm</source>
        <translation>%1 Probebiegungen, Streuung ± %2 mm</translation>
    </message>
    <message>
        <source>%1 trials of %3, spread ± %2 mm</source>
        <translation>%1 Probebiegungen mit %3, Streuung ± %2 mm</translation>
    </message>
    <message>
        <source>springback: %1 of the %2 trials needed for %3 on this machine and rolls</source>
        <translation>Rückfederung: %1 von %2 nötigen Probebiegungen für %3 auf dieser Maschine und diesen Walzen</translation>
    </message>
    <message>
        <source>springback: %1 of the %2 trials needed on this material, machine and rolls</source>
        <translation>Rückfederung: %1 von %2 nötigen Probebiegungen dieser Kombination</translation>
    </message>
    <message>
        <source>springback: the %1 trials disagree more than they spring back; no advice</source>
        <translation>Rückfederung: die %1 Probebiegungen streuen mehr als sie federn; keine Empfehlung</translation>
    </message>
    <message>
        <source>estimate from %1, ± %2 mm at yield ± 15 %</source>
        <translation>Schätzung aus %1, ± %2 mm bei Streckgrenze ± 15 %</translation>
    </message>
    <message>
        <source>estimate from %1, corrected by 1 trial</source>
        <translation>Schätzung aus %1, korrigiert durch 1 Probebiegung</translation>
    </message>
    <message>
        <source>estimate from %1, corrected by %2 trials</source>
        <translation>Schätzung aus %1, korrigiert durch %2 Probebiegungen</translation>
    </message>
    <message>
        <source>estimate from %1 corrected by %2 trials, ± %3 mm</source>
        <translation>Schätzung aus %1, korrigiert durch %2 Probebiegungen, ± %3 mm</translation>
    </message>
    <message>
        <source>estimate from %1, corrected by 1 trial of delivery %2</source>
        <translation>Schätzung aus %1, korrigiert durch 1 Probebiegung der Charge %2</translation>
    </message>
    <message>
        <source>estimate from %1, corrected by %2 trials of delivery %3</source>
        <translation>Schätzung aus %1, korrigiert durch %2 Probebiegungen der Charge %3</translation>
    </message>
    <message>
        <source>estimate from %1 corrected by %2 trials of delivery %3, ± %4 mm</source>
        <translation>Schätzung aus %1, korrigiert durch %2 Probebiegungen der Charge %3, ± %4 mm</translation>
    </message>
    <message>
        <source>no trial of delivery %1 yet:</source>
        <translation>noch keine Probebiegung der Charge %1:</translation>
    </message>
    <message>
        <source>estimate from %1 corrected by %2 earlier trials</source>
        <translation>Schätzung aus %1, korrigiert durch %2 frühere Probebiegungen</translation>
    </message>
    <message>
        <source>estimate from %1 corrected by %2 trials of %3 other deliveries, ± %4 mm their spread</source>
        <translation>Schätzung aus %1, korrigiert durch %2 Probebiegungen aus %3 anderen Chargen, ± %4 mm deren Streuung</translation>
    </message>
    <message>
        <source>estimate from %1 corrected by %2 earlier trials, ± %3 mm at yield ± 15 %</source>
        <translation>Schätzung aus %1, korrigiert durch %2 frühere Probebiegungen, ± %3 mm bei Streckgrenze ± 15 %</translation>
    </message>
    <message>
        <source>from the trials of delivery %1</source>
        <translation>aus den Probebiegungen der Charge %1</translation>
    </message>
    <message>
        <source>no trial of delivery %1 yet: from the trials of every delivery</source>
        <translation>noch keine Probebiegung der Charge %1: aus den Probebiegungen aller Chargen</translation>
    </message>
    <message>
        <source>too few trials of delivery %1 yet: from the trials of every delivery</source>
        <translation>noch zu wenige Probebiegungen der Charge %1: aus den Probebiegungen aller Chargen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>operator.md</source>
        <comment>file name of the operator&apos;s manual in this language</comment>
        <translation>operator.de.md</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>back</source>
        <translation>zurück</translation>
    </message>
    <message>
        <source>close</source>
        <translation>schließen</translation>
    </message>
    <message>
        <source>The manual is not installed: %1 was not found.</source>
        <translation>Das Handbuch ist nicht installiert: %1 fehlt.</translation>
    </message>
    <message>
        <source>The manual cannot be read: %1.</source>
        <translation>Das Handbuch kann nicht gelesen werden: %1.</translation>
    </message>
</context>
<context>
    <name>Hinweis</name>
    <message>
        <source>ATTENTION</source>
        <translation>ACHTUNG</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>notice</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>ImportPreview</name>
    <message>
        <source>no value in the chosen columns</source>
        <translation>kein Wert in den gewählten Spalten</translation>
    </message>
    <message>
        <source>%1: %2 is past the range of numbers</source>
        <translation>%1: %2 liegt außerhalb des Zahlenbereichs</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no number</source>
        <translation>%1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>no row can be read</source>
        <translation>keine Zeile ist lesbar</translation>
    </message>
    <message>
        <source>there are no rows to import</source>
        <translation>es gibt keine Zeilen zu importieren</translation>
    </message>
    <message>
        <source>no column holds numbers: there is nothing to import</source>
        <translation>keine Spalte enthält Zahlen: nichts zu importieren</translation>
    </message>
    <message>
        <source>pick the column for each value</source>
        <translation>für jeden Wert die Spalte wählen</translation>
    </message>
    <message>
        <source>no row can be read with these columns</source>
        <translation>mit diesen Spalten ist keine Zeile lesbar</translation>
    </message>
    <message>
        <source>the file does not show its decimal mark: choose how %1 reads</source>
        <translation>die Datei zeigt ihr Dezimalzeichen nicht: wählen Sie, wie %1 zu lesen ist</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Access table:</source>
        <translation>Access-Tabelle:</translation>
    </message>
    <message>
        <source>import</source>
        <translation>importieren</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>abbrechen</translation>
    </message>
    <message>
        <source>IMPORT</source>
        <translation>IMPORTIEREN</translation>
    </message>
    <message>
        <source>%1 from column:</source>
        <translation>%1 aus Spalte:</translation>
    </message>
    <message>
        <source>records to import:</source>
        <translation>zu importierende Datensätze:</translation>
    </message>
    <message>
        <source>rows left out:</source>
        <translation>ausgelassene Zeilen:</translation>
    </message>
    <message>
        <source>from %1, a CSV file</source>
        <translation>aus %1, einer CSV-Datei</translation>
    </message>
    <message>
        <source>from %1, an Access database (%2)</source>
        <translation>aus %1, einer Access-Datenbank (%2)</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>lesen...</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>records to import: %1, rows left out: %2</source>
        <translation>zu importierende Datensätze: %1, ausgelassene Zeilen: %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>storing...</source>
        <translation>speichern...</translation>
    </message>
</context>
<context>
    <name>JobCommands</name>
    <message>
        <source>save</source>
        <translation>spei­chern</translation>
    </message>
    <message>
        <source>save the job to a file (Ctrl+S)</source>
        <translation>den Job in einer Datei speichern (Strg+S)</translation>
    </message>
    <message>
        <source>open</source>
        <translation>öffnen</translation>
    </message>
    <message>
        <source>open a saved job (Ctrl+O); the arrow lists the recent jobs</source>
        <translation>einen gespeicherten Job öffnen (Strg+O); der Pfeil zeigt die letzten Jobs</translation>
    </message>
    <message>
        <source>no recent jobs</source>
        <translation>keine letzten Jobs</translation>
    </message>
    <message>
        <source>clear the list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>save job</source>
        <translation>Job speichern</translation>
    </message>
    <message>
        <source>Arcovan jobs (*.arcovan);;all files (*)</source>
        <translation>Arcovan-Jobs (*.arcovan);;alle Dateien (*)</translation>
    </message>
    <message>
        <source>open job</source>
        <translation>Job öffnen</translation>
    </message>
    <message>
        <source>The job cannot be saved as &quot;%1&quot;: %2</source>
        <translation>Der Job kann nicht als „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>job</source>
        <translation>Job</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1 (nicht mehr da)</translation>
    </message>
    <message>
        <source>remove the jobs that are gone</source>
        <translation>Jobs entfernen, die nicht mehr da sind</translation>
    </message>
</context>
<context>
    <name>JobFile</name>
    <message>
        <source>it is a folder.</source>
        <translation>es ist ein Ordner.</translation>
    </message>
    <message>
        <source>it is too large for a job (%1 MB).</source>
        <translation>die Datei ist zu groß für einen Job (%1 MB).</translation>
    </message>
    <message>
        <source>it cannot be read (%1).</source>
        <translation>die Datei kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>it is too large for a job.</source>
        <translation>die Datei ist zu groß für einen Job.</translation>
    </message>
    <message>
        <source>it cannot be written (%1).</source>
        <translation>die Datei kann nicht geschrieben werden (%1).</translation>
    </message>
</context>
<context>
    <name>JobFormat</name>
    <message>
        <source>the value %1 is missing.</source>
        <translation>der Wert %1 fehlt.</translation>
    </message>
    <message>
        <source>the value %1 is not a group of values.</source>
        <translation>der Wert %1 ist keine Gruppe von Werten.</translation>
    </message>
    <message>
        <source>the value %1 is not a text.</source>
        <translation>der Wert %1 ist kein Text.</translation>
    </message>
    <message>
        <source>the text %1 is longer than %2 characters.</source>
        <translation>der Text %1 ist länger als %2 Zeichen.</translation>
    </message>
    <message>
        <source>the value %1 is neither true nor false.</source>
        <translation>der Wert %1 ist weder true noch false.</translation>
    </message>
    <message>
        <source>the value %1 holds neither a number nor a text.</source>
        <translation>der Wert %1 enthält weder eine Zahl noch einen Text.</translation>
    </message>
    <message>
        <source>the number %1 in %2 is out of range.</source>
        <translation>die Zahl %1 in %2 liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>the value %1 is no number.</source>
        <translation>der Wert %1 ist keine Zahl.</translation>
    </message>
    <message>
        <source>it is not an Arcovan job.</source>
        <translation>die Datei ist kein Arcovan-Job.</translation>
    </message>
    <message>
        <source>its format version is not valid.</source>
        <translation>ihre Formatversion ist ungültig.</translation>
    </message>
    <message>
        <source>it was saved by a newer Arcovan (format version %1).</source>
        <translation>sie wurde von einem neueren Arcovan gespeichert (Formatversion %1).</translation>
    </message>
    <message>
        <source>the value correctionColour is neither &quot;red&quot; nor &quot;normal&quot;.</source>
        <translation>der Wert correctionColour ist weder „red“ noch „normal“.</translation>
    </message>
</context>
<context>
    <name>MaterialNote</name>
    <message>
        <source>no height: every section needs one</source>
        <translation>keine Höhe: jeder Querschnitt braucht eine</translation>
    </message>
    <message>
        <source>a height of 0 or less: no section has one</source>
        <translation>eine Höhe von 0 oder weniger: kein Querschnitt hat sie</translation>
    </message>
    <message>
        <source>no width: a rectangular tube needs one</source>
        <translation>keine Breite: ein Rechteckrohr braucht eine</translation>
    </message>
    <message>
        <source>a width of 0 or less: no tube has one</source>
        <translation>eine Breite von 0 oder weniger: kein Rohr hat sie</translation>
    </message>
    <message>
        <source>no wall: a tube needs one</source>
        <translation>keine Wand: ein Rohr braucht eine</translation>
    </message>
    <message>
        <source>a wall of 0 or less: no tube has one</source>
        <translation>eine Wand von 0 oder weniger: kein Rohr hat sie</translation>
    </message>
    <message>
        <source>the unit is N/mm²: no metal has an E outside 10000 to 500000 (210 GPa are 210000)</source>
        <translation>die Einheit ist N/mm²: kein Metall hat ein E außerhalb 10000 bis 500000 (210 GPa sind 210000)</translation>
    </message>
    <message>
        <source>the unit is N/mm²: no metal has a yield strength of 0 or less, or of E/50 or more</source>
        <translation>die Einheit ist N/mm²: kein Metall hat eine Streckgrenze von 0 oder weniger oder von E/50 oder mehr</translation>
    </message>
    <message>
        <source>the wall is at least half the height: no tube is left</source>
        <translation>die Wand ist mindestens halb so dick wie die Höhe: kein Rohr bleibt übrig</translation>
    </message>
    <message>
        <source>the width is not more than twice the wall: no tube is left</source>
        <translation>die Breite ist nicht größer als zweimal die Wand: kein Rohr bleibt übrig</translation>
    </message>
    <message>
        <source>the tensile strength Rm is the highest stress of the metal: it lies above the yield strength and above 0</source>
        <translation>die Zugfestigkeit Rm ist die höchste Spannung des Metalls: sie liegt über der Streckgrenze und über 0</translation>
    </message>
    <message>
        <source>the unit is N/mm²: no metal has a tensile strength of E/50 or more</source>
        <translation>die Einheit ist N/mm²: kein Metall hat eine Zugfestigkeit von E/50 oder mehr</translation>
    </message>
    <message>
        <source>the exponent n lies above 0 and at most 100: a sharper curve is the plateau</source>
        <translation>der Exponent n liegt über 0 und höchstens bei 100: eine schärfere Kurve ist das Fließplateau</translation>
    </message>
    <message>
        <source>a rounded curve needs Rm and n: read as the plateau until it has both</source>
        <translation>eine gerundete Kurve braucht Rm und n: bis beide da sind, gilt das Fließplateau</translation>
    </message>
</context>
<context>
    <name>ReferenceTable</name>
    <message>
        <source>not a database file</source>
        <translation>keine Datenbankdatei</translation>
    </message>
    <message>
        <source>locked by another program, cannot be read</source>
        <translation>von einem anderen Programm gesperrt, nicht lesbar</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>no table %1</source>
        <translation>keine Tabelle %1</translation>
    </message>
    <message>
        <source>no field &quot;%1&quot; in table %2</source>
        <translation>kein Feld „%1“ in Tabelle %2</translation>
    </message>
    <message>
        <source>read-only, changes are not saved</source>
        <translation>schreibgeschützt, Änderungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>cannot be created (%1)</source>
        <translation>kann nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>locked by another program, not saved</source>
        <translation>von einem anderen Programm gesperrt, nicht gespeichert</translation>
    </message>
    <message>
        <source>read-only, not saved</source>
        <translation>schreibgeschützt, nicht gespeichert</translation>
    </message>
    <message>
        <source>not a number, not saved</source>
        <translation>keine Zahl, nicht gespeichert</translation>
    </message>
    <message>
        <source>not saved (%1)</source>
        <translation>nicht gespeichert (%1)</translation>
    </message>
    <message>
        <source>records cannot be told apart, changes are not saved</source>
        <translation>Datensätze nicht unterscheidbar, Änderungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>Access file (%1)</source>
        <translation>Access-Datei (%1)</translation>
    </message>
    <message>
        <source>locked by another program, nothing imported</source>
        <translation>von einem anderen Programm gesperrt, nichts importiert</translation>
    </message>
    <message>
        <source>read-only, nothing imported</source>
        <translation>schreibgeschützt, nichts importiert</translation>
    </message>
    <message>
        <source>a value is no number, nothing imported</source>
        <translation>ein Wert ist keine Zahl, nichts importiert</translation>
    </message>
    <message>
        <source>nothing imported (%1)</source>
        <translation>nichts importiert (%1)</translation>
    </message>
    <message>
        <source>cannot be opened, nothing imported</source>
        <translation>kann nicht geöffnet werden, nichts importiert</translation>
    </message>
    <message>
        <source>%1 on %2: %3</source>
        <translation>%1 auf %2: %3</translation>
    </message>
    <message>
        <source>the server cannot be reached (%1)</source>
        <translation>der Server ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>no key column, changes are not saved</source>
        <translation>keine Schlüsselspalte, Änderungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>no table %1, and it cannot be created (%2)</source>
        <translation>keine Tabelle %1, und sie kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>changed or deleted at another station since it was read, not saved</source>
        <translation>seit dem Lesen an einem anderen Platz geändert oder gelöscht, nicht gespeichert</translation>
    </message>
    <message>
        <source>the server cannot be reached, not saved</source>
        <translation>der Server ist nicht erreichbar, nicht gespeichert</translation>
    </message>
    <message>
        <source>locked by another station, not saved</source>
        <translation>von einem anderen Platz gesperrt, nicht gespeichert</translation>
    </message>
    <message>
        <source>no permission to change the table, not saved</source>
        <translation>keine Berechtigung, die Tabelle zu ändern, nicht gespeichert</translation>
    </message>
    <message>
        <source>%1, not saved</source>
        <translation>%1, nicht gespeichert</translation>
    </message>
    <message>
        <source>record %1: %2, nothing imported</source>
        <translation>Datensatz %1: %2, nichts importiert</translation>
    </message>
    <message>
        <source>record %1: no field &quot;%2&quot; in table %3, nothing imported</source>
        <translation>Datensatz %1: kein Feld „%2“ in Tabelle %3, nichts importiert</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a named pipe, not a file</source>
        <translation>es ist eine benannte Pipe, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>its links go round in a loop</source>
        <translation>seine Verknüpfungen bilden eine Schleife</translation>
    </message>
</context>
<context>
    <name>SectionChoice</name>
    <message>
        <source>tube</source>
        <translation>Rohr</translation>
    </message>
    <message>
        <source>solid round</source>
        <translation>Rundstab</translation>
    </message>
    <message>
        <source>flat bar</source>
        <translation>Flachstab</translation>
    </message>
    <message>
        <source>rectangular tube</source>
        <translation>Rechteckrohr</translation>
    </message>
</context>
<context>
    <name>ServerConnection</name>
    <message>
        <source>The password was refused.
Password of %1:</source>
        <translation>Das Passwort wurde abgelehnt.
Passwort von %1:</translation>
    </message>
    <message>
        <source>Password of %1:</source>
        <translation>Passwort von %1:</translation>
    </message>
    <message>
        <source>Tables server</source>
        <translation>Tabellenserver</translation>
    </message>
    <message>
        <source>Qt&apos;s PostgreSQL driver is not installed</source>
        <translation>der PostgreSQL-Treiber von Qt ist nicht installiert</translation>
    </message>
    <message>
        <source>no password given</source>
        <translation>kein Passwort angegeben</translation>
    </message>
    <message>
        <source>the server could not be reached a moment ago</source>
        <translation>der Server war eben nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>ServerTableModel</name>
    <message>
        <source>changed or deleted at another station</source>
        <translation>an einem anderen Platz geändert oder gelöscht</translation>
    </message>
</context>
<context>
    <name>SetupDrawing</name>
    <message>
        <source>shaft distance %1</source>
        <translation>Achsabstand %1</translation>
    </message>
    <message>
        <source>bend radius %1</source>
        <translation>Biegeradius %1</translation>
    </message>
    <message>
        <source>adjustment steps
%1</source>
        <translation>Zustellschritte
%1</translation>
    </message>
    <message>
        <source>direkt adjustment
%1</source>
        <translation>direkte Zustellung
%1</translation>
    </message>
</context>
<context>
    <name>TableCommand</name>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>--import-table: no table %1 (%2)</source>
        <translation>--import-table: keine Tabelle %1 (%2)</translation>
    </message>
    <message>
        <source>--decimal-mark: point or comma, not %1</source>
        <translation>--decimal-mark: point oder comma, nicht %1</translation>
    </message>
    <message>
        <source>records stored: 0, the file holds no rows</source>
        <translation>gespeicherte Datensätze: 0, die Datei enthält keine Zeilen</translation>
    </message>
    <message>
        <source>nothing stored: %1</source>
        <translation>nichts gespeichert: %1</translation>
    </message>
    <message>
        <source>--export-table: no table %1 (%2)</source>
        <translation>--export-table: keine Tabelle %1 (%2)</translation>
    </message>
    <message>
        <source>--source-table: %1 is no Access file</source>
        <translation>--source-table: %1 ist keine Access-Datei</translation>
    </message>
    <message>
        <source>%1 is an Access file: name its table with --source-table</source>
        <translation>%1 ist eine Access-Datei: die Tabelle mit --source-table angeben</translation>
    </message>
    <message>
        <source>%1: no table %2 (%3)</source>
        <translation>%1: keine Tabelle %2 (%3)</translation>
    </message>
    <message>
        <source>--column %1: FIELD=SOURCE expected</source>
        <translation>--column %1: FELD=QUELLE erwartet</translation>
    </message>
    <message>
        <source>--column %1: the table has no field %2 (%3)</source>
        <translation>--column %1: die Tabelle hat kein Feld %2 (%3)</translation>
    </message>
    <message>
        <source>--column %1: the file has no column %2</source>
        <translation>--column %1: die Datei hat keine Spalte %2</translation>
    </message>
    <message>
        <source>the file does not show its decimal mark: %1 is %2 with a decimal point, %3 with a decimal comma; name it with --decimal-mark point or --decimal-mark comma</source>
        <translation>die Datei zeigt ihr Dezimalzeichen nicht: %1 ist %2 mit Dezimalpunkt, %3 mit Dezimalkomma; mit --decimal-mark point oder --decimal-mark comma angeben</translation>
    </message>
    <message>
        <source>--decimal-mark %1: the file&apos;s numbers show the other decimal mark</source>
        <translation>--decimal-mark %1: die Zahlen der Datei zeigen das andere Dezimalzeichen</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>records stored: %1, already in the table: %2, rows left out: %3</source>
        <translation>gespeicherte Datensätze: %1, schon in der Tabelle: %2, ausgelassene Zeilen: %3</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>--column %1: FIELD=SOURCE expected, the source is empty</source>
        <translation>--column %1: FIELD=SOURCE erwartet, die Quelle ist leer</translation>
    </message>
    <message>
        <source>--column %1: the field %2 is named twice</source>
        <translation>--column %1: das Feld %2 ist zweimal genannt</translation>
    </message>
    <message>
        <source>--export-table: the file&apos;s name is empty (name a file, or - for standard output)</source>
        <translation>--export-table: der Name der Datei ist leer (nennen Sie eine Datei oder - für die Standardausgabe)</translation>
    </message>
    <message>
        <source>write to - for standard output</source>
        <translation>schreiben Sie nach - für die Standardausgabe</translation>
    </message>
</context>
<context>
    <name>TableCopy</name>
    <message>
        <source>%1 has no table %2 with the field &quot;%3&quot;</source>
        <translation>%1 hat keine Tabelle %2 mit dem Feld „%3“</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be made (%2)</source>
        <translation>%1 kann nicht angelegt werden (%2)</translation>
    </message>
    <message>
        <source>%1, record %2: %3</source>
        <translation>%1, Datensatz %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the server already holds a table %1; the copy goes only into a database without the tables</source>
        <translation>der Server hat schon eine Tabelle %1; kopiert wird nur in eine Datenbank ohne die Tabellen</translation>
    </message>
    <message>
        <source>Nothing copied: %1.</source>
        <translation>Nichts kopiert: %1.</translation>
    </message>
    <message>
        <source>%1 tables with %2 records copied to %3.</source>
        <translation>%1 Tabellen mit %2 Datensätzen nach %3 kopiert.</translation>
    </message>
    <message>
        <source>Nothing copied: the server cannot be reached (%1).</source>
        <translation>Nichts kopiert: der Server ist nicht erreichbar (%1).</translation>
    </message>
    <message>
        <source>The tables are on %1 already (%2): nothing copied.</source>
        <translation>Die Tabellen sind schon auf %1 (%2): nichts kopiert.</translation>
    </message>
    <message>
        <source>the server already holds a table %1 without the program&apos;s fields; the copy goes only into a database without the tables</source>
        <translation>der Server hat schon eine Tabelle %1 ohne die Felder des Programms; kopiert wird nur in eine Datenbank ohne die Tabellen</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>convert</source>
        <translation>umwandeln</translation>
    </message>
    <message>
        <source>bring the records of this Access file into the program&apos;s table</source>
        <translation>die Datensätze dieser Access-Datei in die Tabelle des Programms übernehmen</translation>
    </message>
</context>
<context>
    <name>TableExchange</name>
    <message>
        <source>export %1</source>
        <translation>%1 exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>nothing exported: %1</source>
        <translation>nichts exportiert: %1</translation>
    </message>
    <message>
        <source>%1: not written (%2)</source>
        <translation>%1: nicht geschrieben (%2)</translation>
    </message>
    <message>
        <source>records written to %1: %2</source>
        <translation>Datensätze in %1 geschrieben: %2</translation>
    </message>
    <message>
        <source>import into %1</source>
        <translation>in %1 importieren</translation>
    </message>
    <message>
        <source>tables (*.csv *.txt *.mdb *.accdb);;all files (*)</source>
        <translation>Tabellen (*.csv *.txt *.mdb *.accdb);;alle Dateien (*)</translation>
    </message>
    <message>
        <source>records imported: %1, already in the table: %2</source>
        <translation>Datensätze importiert: %1, schon in der Tabelle: %2</translation>
    </message>
    <message>
        <source>convert</source>
        <translation>umwandeln</translation>
    </message>
    <message>
        <source>%1: no new table can be made beside it, nothing converted</source>
        <translation>%1: daneben kann keine neue Tabelle angelegt werden, nichts umgewandelt</translation>
    </message>
    <message>
        <source>%1 cannot be renamed, nothing converted</source>
        <translation>%1 kann nicht umbenannt werden, nichts umgewandelt</translation>
    </message>
    <message>
        <source>%1: the new table cannot take its name, nothing converted</source>
        <translation>%1: die neue Tabelle kann ihren Namen nicht übernehmen, nichts umgewandelt</translation>
    </message>
    <message>
        <source>records converted: %1; the Access file is kept as %2</source>
        <translation>Datensätze umgewandelt: %1; die Access-Datei bleibt als %2 erhalten</translation>
    </message>
</context>
<context>
    <name>TableLocation</name>
    <message>
        <source>no database named</source>
        <translation>keine Datenbank angegeben</translation>
    </message>
    <message>
        <source>port %1 is no port</source>
        <translation>Port %1 ist kein Port</translation>
    </message>
    <message>
        <source>unknown TLS mode &quot;%1&quot;</source>
        <translation>unbekannter TLS-Modus „%1“</translation>
    </message>
    <message>
        <source>control characters in the server settings</source>
        <translation>Steuerzeichen in den Servereinstellungen</translation>
    </message>
    <message>
        <source>neither &quot;files&quot; nor a postgresql:// address</source>
        <translation>weder „files“ noch eine postgresql://-Adresse</translation>
    </message>
    <message>
        <source>a password in the address</source>
        <translation>ein Passwort in der Adresse</translation>
    </message>
</context>
<context>
    <name>TablesOptions</name>
    <message>
        <source>Where the reference tables live for this run: &quot;files&quot; or postgresql://user@host:port/database?sslmode=mode.</source>
        <translation>Wo die Stammtabellen in diesem Lauf liegen: „files“ oder postgresql://benutzer@rechner:port/datenbank?sslmode=modus.</translation>
    </message>
    <message>
        <source>Copy the working folder&apos;s four tables (maschine, walzen, test, werkstoff) to a server database without them, all records or none, and end; a server with all four has nothing to take, one with only some of them is refused.</source>
        <translation>Die vier Tabellen des Arbeitsordners (maschine, walzen, test, werkstoff) in eine Serverdatenbank ohne sie kopieren, alle Datensätze oder keinen, und beenden; ein Server mit allen vieren braucht nichts, einer mit nur einigen wird abgelehnt.</translation>
    </message>
    <message>
        <source>--tables: no place the tables can live (%1)</source>
        <translation>--tables: kein Ort, an dem die Tabellen liegen können (%1)</translation>
    </message>
</context>
<context>
    <name>TextEncoding</name>
    <message>
        <source>the file is in %1, not UTF-8: save it again as &quot;CSV UTF-8&quot; (in the spreadsheet&apos;s &quot;save as&quot;, or with the encoding UTF-8 in a text editor) and import it again</source>
        <translation>die Datei ist in %1, nicht in UTF-8: bitte erneut als „CSV UTF-8“ speichern (in der Tabellenkalkulation unter „Speichern unter“, im Texteditor mit der Kodierung UTF-8) und wieder importieren</translation>
    </message>
    <message>
        <source>UTF-16 without a byte order mark</source>
        <translation>UTF-16 ohne Byte-Reihenfolge-Markierung</translation>
    </message>
</context>
<context>
    <name>TrialBends</name>
    <message>
        <source>The trial bends that were kept are now recorded.</source>
        <translation>Die behaltenen Probebiegungen sind jetzt aufgezeichnet.</translation>
    </message>
    <message>
        <source>The trial bend could not be recorded yet; it is kept and recorded as soon as the log takes it. See &quot;trial bends&quot;.</source>
        <translation>Die Probebiegung konnte noch nicht aufgezeichnet werden; sie wird behalten und aufgezeichnet, sobald das Protokoll sie annimmt. Siehe „Probebiegungen“.</translation>
    </message>
</context>
<context>
    <name>TrialColumns</name>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>order</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>left out</source>
        <translation>nicht verwendet</translation>
    </message>
    <message>
        <source>material
mm</source>
        <translation>Material
mm</translation>
    </message>
    <message>
        <source>shaft
distance
mm</source>
        <translation>Achs-
abstand
mm</translation>
    </message>
    <message>
        <source>rolls
mm</source>
        <translation>Walzen
mm</translation>
    </message>
    <message>
        <source>bridge
mm</source>
        <translation>Brücke
mm</translation>
    </message>
    <message>
        <source>deduction
mm</source>
        <translation>Abzug
mm</translation>
    </message>
    <message>
        <source>radius
asked
mm</source>
        <translation>Soll-
radius
mm</translation>
    </message>
    <message>
        <source>adjustment
mm</source>
        <translation>Zustellung
mm</translation>
    </message>
    <message>
        <source>reading
mm</source>
        <translation>Messwert
mm</translation>
    </message>
    <message>
        <source>radius
achieved
mm</source>
        <translation>Ist-
radius
mm</translation>
    </message>
    <message>
        <source>correction
mm</source>
        <translation>Korrektur
mm</translation>
    </message>
    <message>
        <source>springback
1/m</source>
        <translation>Rückfederung
1/m</translation>
    </message>
    <message>
        <source>material mm</source>
        <translation>Material mm</translation>
    </message>
    <message>
        <source>shaft distance mm</source>
        <translation>Achsabstand mm</translation>
    </message>
    <message>
        <source>rolls mm</source>
        <translation>Walzen mm</translation>
    </message>
    <message>
        <source>bridge mm</source>
        <translation>Brücke mm</translation>
    </message>
    <message>
        <source>deduction mm</source>
        <translation>Abzug mm</translation>
    </message>
    <message>
        <source>radius asked mm</source>
        <translation>Sollradius mm</translation>
    </message>
    <message>
        <source>adjustment mm</source>
        <translation>Zustellung mm</translation>
    </message>
    <message>
        <source>reading mm</source>
        <translation>Messwert mm</translation>
    </message>
    <message>
        <source>radius achieved mm</source>
        <translation>Istradius mm</translation>
    </message>
    <message>
        <source>correction mm</source>
        <translation>Korrektur mm</translation>
    </message>
    <message>
        <source>springback 1/m</source>
        <translation>Rückfederung 1/m</translation>
    </message>
    <message>
        <source>material
kind</source>
        <translation>Werkstoff-
art</translation>
    </message>
    <message>
        <source>station</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>radius
set
mm</source>
        <translation>Radius
eingestellt
mm</translation>
    </message>
    <message>
        <source>material kind</source>
        <translation>Werkstoffart</translation>
    </message>
    <message>
        <source>radius set mm</source>
        <translation>Radius eingestellt mm</translation>
    </message>
    <message>
        <source>delivery</source>
        <translation>Charge</translation>
    </message>
</context>
<context>
    <name>TrialLog</name>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>not a trial log, or locked by another program (%1)</source>
        <translation>kein Probebiegungsprotokoll oder von einem anderen Programm gesperrt (%1)</translation>
    </message>
    <message>
        <source>not a trial log of this program</source>
        <translation>kein Probebiegungsprotokoll dieses Programms</translation>
    </message>
    <message>
        <source>cannot be created (%1)</source>
        <translation>kann nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>read-only, no trial bend is recorded</source>
        <translation>schreibgeschützt, Probebiegungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>the trial bend was not recorded (%1)</source>
        <translation>die Probebiegung wurde nicht gespeichert (%1)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>the record was not deleted (%1)</source>
        <translation>der Eintrag wurde nicht gelöscht (%1)</translation>
    </message>
</context>
<context>
    <name>TrialLogCopy</name>
    <message>
        <source>No trial log to move.</source>
        <translation>Kein Probebiegungsprotokoll zu übertragen.</translation>
    </message>
    <message>
        <source>Trial bends not moved: %1.</source>
        <translation>Probebiegungen nicht übertragen: %1.</translation>
    </message>
    <message>
        <source>Trial bends moved: %1, not moved: %2 (%3).</source>
        <translation>Probebiegungen übertragen: %1, nicht übertragen: %2 (%3).</translation>
    </message>
    <message>
        <source>Trial bends moved to the server: %1, there already: %2; %3 is kept as it was.</source>
        <translation>Probebiegungen auf den Server übertragen: %1, schon dort: %2; %3 bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>TrialPlot</name>
    <message>
        <source>plot of the trial bends</source>
        <translation>Diagramm der Probebiegungen</translation>
    </message>
    <message>
        <source>radius set (mm)</source>
        <translation>Radius eingestellt (mm)</translation>
    </message>
    <message>
        <source>springback (1/m)</source>
        <translation>Rückfederung (1/m)</translation>
    </message>
    <message>
        <source>trials</source>
        <translation>Probebiegungen</translation>
    </message>
    <message>
        <source>band: strength ± 15 %</source>
        <translation>Band: Festigkeit ± 15 %</translation>
    </message>
    <message>
        <source>springback of the trial bends</source>
        <translation>Rückfederung der Probebiegungen</translation>
    </message>
    <message>
        <source>model (table)</source>
        <translation>Modell (Tabelle)</translation>
    </message>
    <message>
        <source>other deliveries</source>
        <translation>andere Chargen</translation>
    </message>
    <message>
        <source>spread of the trials</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>model (1 trial)</source>
        <translation>Modell (1 Probebiegung)</translation>
    </message>
    <message>
        <source>model (%1 trials)</source>
        <translation>Modell (%1 Probebiegungen)</translation>
    </message>
    <message>
        <source>delivery %1</source>
        <translation>Charge %1</translation>
    </message>
</context>
<context>
    <name>TrialPlotData</name>
    <message>
        <source>no plot: the job sheet has no material size, machine and rolls yet</source>
        <translation>kein Diagramm: Material, Maschine und Walzen fehlen noch</translation>
    </message>
    <message>
        <source>nothing to plot: no trials of this group yet, and the figures of %1 in the materials table give no model</source>
        <translation>nichts zu zeichnen: noch keine Probebiegungen dieser Gruppe, und die Werte von %1 in der Werkstofftabelle ergeben kein Modell</translation>
    </message>
    <message>
        <source>nothing to plot: no trials of this group yet, and no material of this name and size in the materials table</source>
        <translation>nichts zu zeichnen: noch keine Probebiegungen dieser Gruppe und kein Werkstoff dieses Namens und dieser Stärke in der Werkstofftabelle</translation>
    </message>
    <message>
        <source>trials only: the figures of %1 in the materials table give no model</source>
        <translation>nur Probebiegungen: die Werte von %1 in der Werkstofftabelle ergeben kein Modell</translation>
    </message>
    <message>
        <source>trials only: no material of this name and size in the materials table</source>
        <translation>nur Probebiegungen: kein Werkstoff dieses Namens und dieser Stärke in der Werkstofftabelle</translation>
    </message>
    <message>
        <source>the model only: no trials of this group yet</source>
        <translation>nur das Modell: noch keine Probebiegungen dieser Gruppe</translation>
    </message>
    <message>
        <source>springback of the trial bends</source>
        <translation>Rückfederung der Probebiegungen</translation>
    </message>
    <message>
        <source>%1 mm, shaft distance %2 mm, rolls %3 mm</source>
        <translation>%1 mm, Achsabstand %2 mm, Walzen %3 mm</translation>
    </message>
</context>
<context>
    <name>TrialPrint</name>
    <message>
        <source>%1 – trial bends %2 to %3 of %4</source>
        <translation>%1 – Probebiegungen %2 bis %3 von %4</translation>
    </message>
    <message>
        <source>The paper is too small for the list: print it across the page or on larger paper.</source>
        <translation>Das Papier ist zu klein für die Liste: quer oder auf größerem Papier drucken.</translation>
    </message>
</context>
<context>
    <name>TrialServer</name>
    <message>
        <source>the server cannot be reached (%1)</source>
        <translation>der Server ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>cannot be made (%1)</source>
        <translation>kann nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>trial log on %1</source>
        <translation>Probebiegungsprotokoll auf %1</translation>
    </message>
</context>
<context>
    <name>WindowModulePlugin</name>
    <message>
        <source>no server named (--tables or the settings)</source>
        <translation>kein Server angegeben (--tables oder die Einstellungen)</translation>
    </message>
</context>
</TS>
