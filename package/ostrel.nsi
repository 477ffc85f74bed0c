; Ostrel's installer: for the current user only, without elevation, into the user's own programs
; folder, where Ostrel can write its Gesture.ini beside itself. Built by package/CMakeLists.txt,
; which defines VERSION, VERSION_NUMBERS (four dotted numbers), PROGRAM_FOLDER (the laid-out
; program folder), ICON, FORM_CLASS (the class of Ostrel's main window) and OUTPUT.
Unicode true
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user

!include MUI2.nsh
!include nsDialogs.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinMessages.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ostrel"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define UNINSTALLER "Uninstall.exe"
!define SYNCHRONIZE 0x00100000
!define WAIT_OBJECT_0 0

Name "Ostrel"
OutFile "${OUTPUT}"
InstallDir "$LOCALAPPDATA\Programs\Ostrel"
; An upgrade goes where the last installation went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Ostrel ${VERSION}"
Caption "$(SetupCaption)"
UninstallCaption "$(UninstallCaption)"

VIProductVersion "${VERSION_NUMBERS}"
VIFileVersion "${VERSION_NUMBERS}"
VIAddVersionKey /LANG=1033 "ProductName" "Ostrel"
VIAddVersionKey /LANG=1033 "FileDescription" "Ostrel ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "© the Ostrel developers"

; The uninstaller's choice, kept while its pages come and go.
Var RemoveGestures
Var RemoveGesturesBox

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!define MUI_DIRECTORYPAGE_TEXT_TOP "$(DirectoryText)"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\Ostrel.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(RunNowText)"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\README.txt"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "$(ReadmeText)"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!insertmacro MUI_PAGE_FINISH

UninstPage custom un.GesturesPage un.GesturesPageLeave
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString SetupCaption ${LANG_ENGLISH} "Ostrel ${VERSION} Setup"
LangString SetupCaption ${LANG_RUSSIAN} "Установка Ostrel ${VERSION}"
LangString UninstallCaption ${LANG_ENGLISH} "Ostrel ${VERSION} Uninstall"
LangString UninstallCaption ${LANG_RUSSIAN} "Удаление Ostrel ${VERSION}"
LangString DirectoryText ${LANG_ENGLISH} "Ostrel keeps your gestures in Gesture.ini beside the program, so it needs a folder that you can write to. Your own programs folder below needs no administrator rights."
LangString DirectoryText ${LANG_RUSSIAN} "Ostrel хранит ваши символы в файле Gesture.ini рядом с программой, поэтому ей нужна папка, в которую вы можете записывать. Ваша собственная папка программ ниже не требует прав администратора."
LangString RunNowText ${LANG_ENGLISH} "Run Ostrel now"
LangString RunNowText ${LANG_RUSSIAN} "Запустить Ostrel"
LangString ReadmeText ${LANG_ENGLISH} "Show the quick start"
LangString ReadmeText ${LANG_RUSSIAN} "Показать краткое руководство"
LangString StillRunningText ${LANG_ENGLISH} "Ostrel is still running. Exit it from the menu of its notification-area icon, then click Retry."
LangString StillRunningText ${LANG_RUSSIAN} "Ostrel всё ещё работает. Закройте его через меню значка в области уведомлений и нажмите «Повтор»."
LangString GesturesTitle ${LANG_ENGLISH} "Uninstall Ostrel"
LangString GesturesTitle ${LANG_RUSSIAN} "Удаление Ostrel"
LangString GesturesSubtitle ${LANG_ENGLISH} "Ostrel will be removed from $INSTDIR"
LangString GesturesSubtitle ${LANG_RUSSIAN} "Ostrel будет удалён из $INSTDIR"
LangString GesturesText ${LANG_ENGLISH} "Your gestures, their commands and your settings are kept in Gesture.ini in that folder, so that a new installation finds them again."
LangString GesturesText ${LANG_RUSSIAN} "Ваши символы, их команды и настройки остаются в файле Gesture.ini в этой папке, чтобы новая установка нашла их снова."
LangString RemoveGesturesText ${LANG_ENGLISH} "Also remove my gestures"
LangString RemoveGesturesText ${LANG_RUSSIAN} "Удалить также мои символы"
LangString UninstallButton ${LANG_ENGLISH} "&Uninstall"
LangString UninstallButton ${LANG_RUSSIAN} "&Удалить"

; Ends a running Ostrel by its close request, so that it saves its settings and lets go of its
; files, and waits for its process to end. Only one Ostrel runs per logon. When it does not end,
; the user may retry or give up; a silent run gives up, which aborts.
!macro EndRunningOstrel un
Function ${un}EndRunningOstrel
  retry:
  FindWindow $0 "${FORM_CLASS}"
  StrCmp $0 0 done
  System::Call "user32::GetWindowThreadProcessId(p r0, *i .r1)"
  System::Call "kernel32::OpenProcess(i ${SYNCHRONIZE}, i 0, i r1) p .r2"
  SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
  ${If} $2 <> 0
    System::Call "kernel32::WaitForSingleObject(p r2, i 10000) i .r3"
    System::Call "kernel32::CloseHandle(p r2)"
    IntCmp $3 ${WAIT_OBJECT_0} done
  ${Else}
    ; No handle to wait on: the window goes with the process.
    StrCpy $3 0
    ${DoWhile} $3 < 100
      Sleep 100
      IntOp $3 $3 + 1
      FindWindow $0 "${FORM_CLASS}"
      StrCmp $0 0 done
    ${Loop}
  ${EndIf}
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(StillRunningText)" /SD IDCANCEL IDRETRY retry
  Abort
  done:
FunctionEnd
!macroend
!insertmacro EndRunningOstrel ""
!insertmacro EndRunningOstrel "un."

Section
  Call EndRunningOstrel
  SetOutPath "$INSTDIR"
  ; The program's files only: the user's Gesture.ini is never shipped, so an upgrade keeps it.
  File "${PROGRAM_FOLDER}/Ostrel.exe"
  File "${PROGRAM_FOLDER}/Kelvo.dll"
  File "${PROGRAM_FOLDER}/parser.dll"
  File "${PROGRAM_FOLDER}/README.txt"
  WriteUninstaller "$INSTDIR\${UNINSTALLER}"
  CreateShortcut "$SMPROGRAMS\Ostrel.lnk" "$INSTDIR\Ostrel.exe"

  ; The user's "Apps" list.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Ostrel"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Ostrel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Ostrel"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Function un.onInit
  StrCpy $RemoveGestures ${BST_UNCHECKED}
FunctionEnd

Function un.GesturesPage
  !insertmacro MUI_HEADER_TEXT "$(GesturesTitle)" "$(GesturesSubtitle)"
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 24u "$(GesturesText)"
  Pop $0
  ${NSD_CreateCheckbox} 0 30u 100% 12u "$(RemoveGesturesText)"
  Pop $RemoveGesturesBox
  ${NSD_SetState} $RemoveGesturesBox $RemoveGestures
  GetDlgItem $0 $HWNDPARENT 1
  SendMessage $0 ${WM_SETTEXT} 0 "STR:$(UninstallButton)"
  nsDialogs::Show
FunctionEnd

Function un.GesturesPageLeave
  ${NSD_GetState} $RemoveGesturesBox $RemoveGestures
FunctionEnd

Section "Uninstall"
  Call un.EndRunningOstrel
  ; Named files only, never the whole folder: it may hold files of the user's own.
  Delete "$INSTDIR\Ostrel.exe"
  Delete "$INSTDIR\Kelvo.dll"
  Delete "$INSTDIR\parser.dll"
  Delete "$INSTDIR\README.txt"
  ${If} $RemoveGestures == ${BST_CHECKED}
    Delete "$INSTDIR\Gesture.ini"
    ; What an interrupted save of Gesture.ini leaves beside it.
    Delete "$INSTDIR\Gesture.ini.tmp"
  ${EndIf}
  Delete "$INSTDIR\${UNINSTALLER}"
  ; Removed only when empty: a kept Gesture.ini keeps the folder.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Ostrel.lnk"
  DeleteRegValue HKCU "${RUN_KEY}" "Ostrel"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
