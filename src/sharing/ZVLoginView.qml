import QtQuick
import Zolvani.Controls
import Zolvani.Core
import Zolvani.Sharing

MySkinnablePopUpContainerSkin {
    id: view

    required property ZVLoginPanel presenter
    readonly property int page: presenter.currentState
    readonly property bool hasTabs: page === ZVLoginPanel.LOGIN || page === ZVLoginPanel.REGISTER

    objectName: "loginPanel"
    backgroundColor: Theme.panel
    onPageChanged: forceActiveFocus()

    MouseArea {
        anchors.fill: parent
        onPressed: view.forceActiveFocus()
    }

    Column {
        id: scroller

        anchors.horizontalCenter: parent.horizontalCenter
        y: -view.presenter.scroll
        width: Metrics.w(TextBoxes.loginHint.width)
        topPadding: topBar.height + Metrics.v(48)
        spacing: Metrics.v(36)

        Page {
            visible: view.page === ZVLoginPanel.HOME
            topPadding: Metrics.v(110)

            PictureView {
                width: parent.width
                height: Metrics.v(110)
                source: "logoOnLight"
            }

            Hint {
                message: qsTrId("account_invitation")
                topPadding: Metrics.v(10)
                bottomPadding: Metrics.v(90)
            }

            MyLoginButton {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("continue_with_facebook")
                sourceIcon: "friends"
                backgroundColor: Theme.accentStrong
                onClicked: view.presenter.fbLoginBtn_clickHandler()
            }

            MyLoginButton {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("continue_with_email")
                sourceIcon: "mail"
                backgroundColor: Theme.ink
                onClicked: view.presenter.goTo(ZVLoginPanel.LOGIN)
            }
        }

        LoginButtonBar {
            visible: view.hasTabs
            width: parent.width
            labels: [qsTrId("log_in"), qsTrId("register")]
            selectedIndex: view.page === ZVLoginPanel.REGISTER ? 1 : 0
            onChange: index => view.presenter.goTo(index === 0 ? ZVLoginPanel.LOGIN : ZVLoginPanel.REGISTER)
        }

        Page {
            visible: view.page === ZVLoginPanel.LOGIN

            EmailField {
                id: txtEmail

                objectName: "txtEmail"
                next: txtPass
            }

            PasswordField {
                id: txtPass

                objectName: "txtPass"
                next: lgnButton
            }

            Submit {
                id: lgnButton

                objectName: "lgnButton"
                text: qsTrId("log_in")
                onClicked: view.presenter.logIn(txtEmail.text, txtPass.text)
            }

            Link {
                text: qsTrId("forgot_password")
                target: ZVLoginPanel.FORGOTPASS
            }
        }

        Page {
            visible: view.page === ZVLoginPanel.REGISTER

            NickField {
                id: txtUserName

                objectName: "txtUserName"
                next: txtRemail
            }

            EmailField {
                id: txtRemail

                objectName: "txtRemail"
                next: txtRpass
            }

            PasswordField {
                id: txtRpass

                objectName: "txtRpass"
                next: registerBtn
            }

            Submit {
                id: registerBtn

                text: qsTrId("create_account")
                onClicked: view.presenter.signUp(txtUserName.text, txtRemail.text, txtRpass.text)
            }
        }

        Page {
            visible: view.page === ZVLoginPanel.USERNICK

            Heading {
                message: qsTrId("choose_username")
            }

            Hint {
                message: qsTrId("choose_username_hint")
            }

            NickField {
                id: txtUserNameUn

                objectName: "txtUserNameUn"
                text: view.presenter.suggestedNick
                next: nickButton
            }

            Submit {
                id: nickButton

                text: qsTrId("create_account")
                onClicked: view.presenter.confirmNick(txtUserNameUn.text)
            }

            Link {
                text: qsTrId("already_have_account")
                target: ZVLoginPanel.LOGIN
            }
        }

        Page {
            visible: view.page === ZVLoginPanel.FORGOTPASS

            Heading {
                message: qsTrId("forgot_password")
            }

            Hint {
                message: qsTrId("forgot_password_hint")
            }

            EmailField {
                id: forgotEmail

                objectName: "forgotEmail"
                next: forgotPassBtn
            }

            Submit {
                id: forgotPassBtn

                text: qsTrId("send")
                onClicked: view.presenter.forgotPassword(forgotEmail.text)
            }

            Link {
                text: qsTrId("back_to_log_in")
                target: ZVLoginPanel.LOGIN
            }
        }
    }

    InputShield {
        visible: view.presenter.isLoader
        anchors.fill: parent
        onVisibleChanged: view.forceActiveFocus()

        Rectangle {
            anchors.fill: parent
            color: Qt.alpha(Theme.panel, 0.8)
        }

        BusySpinner {
            objectName: "loader"
            anchors.centerIn: parent
            color: Theme.inkSoft
        }
    }

    TitleBar {
        id: topBar

        title: qsTrId("account")

        MyButton {
            visible: view.hasTabs && !view.presenter.isLoader
            x: Metrics.w(10)
            text: qsTrId("back")
            sourceIcon: "back"
            onClicked: view.presenter.goTo(ZVLoginPanel.HOME)
        }

        MyButton {
            x: parent.width - width - Metrics.w(10)
            text: qsTrId("cancel")
            sourceIcon: "close"
            onClicked: view.presenter.closeIt()
        }
    }

    component Page: Column {
        width: parent.width
        spacing: Metrics.v(22)
    }

    component Hint: WrappedLabel {
        anchors.horizontalCenter: parent.horizontalCenter
        box: TextBoxes.loginHint
        bottomPadding: Metrics.v(14)
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignHCenter
    }

    component Heading: Hint {
        box: TextBoxes.loginHeading
        bottomPadding: 0
        color: Theme.ink
    }

    component Field: MyTextInput {
        // Where the return key takes the focus.
        required property Item next

        width: parent.width
        height: Metrics.v(88)
        myBorderVisible: true
        onAccepted: next.forceActiveFocus()
        onActiveFocusChanged: if (activeFocus) view.presenter.fieldFocused(mapToItem(scroller, 0, height).y)
    }

    component NickField: Field {
        prompt: qsTrId("username")
        sourceIcon: "inputUserIcon"
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    }

    component EmailField: Field {
        prompt: qsTrId("email")
        sourceIcon: "inputMailIcon"
        inputMethodHints: Qt.ImhEmailCharactersOnly
    }

    component PasswordField: Field {
        prompt: qsTrId("password")
        sourceIcon: "inputPasswordIcon"
        echoMode: TextInput.Password
    }

    component Submit: MyTextButton {
        width: parent.width
        height: Metrics.v(88)
        fixedWidth: true
    }

    component Link: TextLinkButton {
        required property int target

        width: parent.width
        height: Metrics.v(72)
        onClicked: view.presenter.goTo(target)
    }
}
